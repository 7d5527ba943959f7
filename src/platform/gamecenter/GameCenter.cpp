/*
 * Picks the one game-services instance on first use, runs the start-up sign-in and keeps the
 * sign-in flags in the preferences. The client and the availability check wait in function-local
 * statics until Instance reads them, so both must be set before its first call; a later change has
 * no effect until Reset. StartUp prepares the instance first and then decides from the stored
 * flags whether to sign in.
 */
#include "platform/gamecenter/GameCenter.h"

#include "engine/core/Log.h"
#include "engine/system/Preferences.h"
#include "platform/android/AndroidUtils.h"
#include "platform/gamecenter/GPG.h"

namespace Game::GameCenter
{
namespace
{

std::shared_ptr<IGameServicesSdk>& Sdk()
{
    static std::shared_ptr<IGameServicesSdk> sdk;
    return sdk;
}

void Store(const char* key, bool value)
{
    Engine::Preferences::Main().SetInt(key, value ? 1 : 0);
}

bool Holds1(const char* key)
{
    // A key never written counts as false, as does a stored value other than 1.
    const Engine::Preferences& prefs = Engine::Preferences::Main();
    return prefs.HasKey(key) && prefs.GetInt(key) == 1;
}

std::function<bool()>& AvailabilityCheck()
{
    static std::function<bool()> check;
    return check;
}

} // namespace

GameCenter& GameCenter::Instance()
{
    if (!m_Instance)
    {
        const bool available = AvailabilityCheck() ? AvailabilityCheck()() : Android::Utils::IsPlayServicesAvailable();
        // Both are needed: when the check answers true but no client is installed, Default is made
        // and kept.
        if (available && Sdk())
            m_Instance = std::make_unique<Android::GPG>(Sdk());
        else
            m_Instance = std::make_unique<Default>();
    }
    return *m_Instance;
}

void GameCenter::InstallSdk(std::shared_ptr<IGameServicesSdk> sdk)
{
    Sdk() = std::move(sdk);
}

void GameCenter::SetAvailabilityCheck(std::function<bool()> check)
{
    AvailabilityCheck() = std::move(check);
}

void GameCenter::Reset()
{
    // References handed out by Instance before this dangle afterwards.
    m_Instance.reset();
    Sdk().reset();
    AvailabilityCheck() = nullptr;
    m_Binded = false;
}

void GameCenter::StartUp()
{
    GameCenter& services = Instance().Init();
    if (WasShown() && WasShownWithSuccess())
        services.SignIn();
}

void GameCenter::Shown(bool shown)
{
    Store(PrefGCShown, shown);
}

void GameCenter::ShownWithSuccess(bool shown)
{
    Store(PrefGCSuccessShown, shown);
}

void GameCenter::RegisteredSuccessfully(bool registered)
{
    Store(PrefGCSuccessReg, registered);
}

bool GameCenter::WasShown()
{
    return Holds1(PrefGCShown);
}

bool GameCenter::WasShownWithSuccess()
{
    return Holds1(PrefGCSuccessShown);
}

bool GameCenter::WasRegisteredSuccessfully()
{
    return Holds1(PrefGCSuccessReg);
}

Default::Default()
{
    m_LeaderboardManager = std::make_unique<DefaultLeaderBoard>();
}

GameCenter& Default::SignIn(std::function<void(bool)> signResult)
{
    // The answer comes before SignIn returns, so a caller must be ready for it inside its own
    // call.
    if (signResult)
        signResult(false);
    return *this;
}

void Default::GetToken(TokenCallback callBack)
{
    if (callBack)
        callBack(std::nullopt);
}

} // namespace Game::GameCenter
