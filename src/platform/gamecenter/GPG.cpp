/*
 * Connects the game's sign-in, token and leaderboard calls to a game services SDK object. The
 * facade and its leaderboard manager share that SDK, and the manager asks the facade about the
 * login before each action. Init has to run before signing in, as it configures and activates the
 * SDK. Results come through callbacks, some at once and some when the SDK answers, so both objects
 * must live until the pending answers have arrived.
 */
#include "platform/gamecenter/GPG.h"

#include "engine/core/Log.h"
#include "platform/gamecenter/IGameServicesSdk.h"

#include <algorithm>
#include <cctype>

namespace Game::Android
{

GPG::GPG(std::shared_ptr<::Game::GameCenter::IGameServicesSdk> sdk) : m_Sdk(std::move(sdk))
{
    // Uses m_Sdk, as the sdk parameter was emptied by the move above. The manager keeps a
    // reference to this object, which is valid because this object owns the manager.
    m_LeaderboardManager = std::make_unique<LeaderboardManager>(*this, m_Sdk);
}

::Game::GameCenter::GameCenter& GPG::Init()
{
    // The SDK is configured before it is initialised and activated last, so activation finds the
    // settings in place.
    m_Sdk->Configure(true, false, true);
    m_Sdk->Initialize();
    m_Sdk->SetDebugLog(true);
    m_Sdk->Activate();
    return *this;
}

::Game::GameCenter::GameCenter& GPG::SignIn()
{
    return SignIn([](bool success) { Engine::Log::Info("SignIn token: {}", success); });
}

bool GPG::IsLoggedIn() const
{
    return m_Sdk->IsAuthenticated();
}

::Game::GameCenter::GameCenter& GPG::SignIn(std::function<void(bool)> signResult)
{
    // A user who is already signed in gets the answer before SignIn returns, and the flags stay as
    // they are.
    if (m_Sdk->IsAuthenticated())
    {
        if (signResult)
            signResult(true);
        return *this;
    }
    m_Sdk->Authenticate(
        [this, signResult](bool success)
        {
            // Set for a failed sign-in too: it records that the attempt was answered, while
            // ShownWithSuccess records that it succeeded.
            Shown(true);
            // Runs before ShownWithSuccess is set, so a callback that reads that flag still sees
            // its earlier value.
            if (signResult)
                signResult(success);
            if (!success)
            {
                Engine::Log::Error("can't auth");
                return;
            }
            ShownWithSuccess(true);
            // Asks for the code once more and drops it, as the sign-in always did.
            GetToken(nullptr);
        });
    return *this;
}

// Answers in one of three ways: nullopt at once when signed out, the code at hand at once, or a
// newly requested code later. nullopt thus means signed out and nothing else. With a null callback
// a new code is still requested if none is at hand.
void GPG::GetToken(TokenCallback callBack)
{
    if (!m_Sdk->IsAuthenticated())
    {
        if (callBack)
            callBack(std::nullopt);
        return;
    }
    const std::string code = m_Sdk->GetServerAuthCode();
    if (!code.empty())
    {
        if (callBack)
            callBack(TokenMeta(code, m_Sdk->GetUserId()));
        return;
    }
    m_Sdk->GetAnotherServerAuthCode(true,
                                    [this, callBack](const std::string& another)
                                    {
                                        // The user id is read when the answer arrives, not when
                                        // the code was requested.
                                        if (callBack)
                                            callBack(TokenMeta(another, m_Sdk->GetUserId()));
                                    });
}

std::string GPG::GetUserId() const
{
    return m_Sdk->IsAuthenticated() ? m_Sdk->GetUserId() : std::string();
}

std::string GPG::GetLogin() const
{
    return IsLoggedIn() ? m_Sdk->GetUserDisplayName() : std::string();
}

// Brings the sign-in flags back to false, so that the next sign-in starts afresh.
void GPG::ClearFlags()
{
    Shown(false);
    ShownWithSuccess(false);
    RegisteredSuccessfully(false);
}

void GPG::Logout()
{
    if (IsLoggedIn())
        m_Sdk->SignOut();
    // The flags are cleared even if nobody was signed in, so a failed attempt leaves no trace
    // either.
    ClearFlags();
}

void GPG::SignOut()
{
    if (m_Sdk->IsAuthenticated())
        m_Sdk->SignOut();
    ClearFlags();
}

// The names in the map must be in lower case, because GetIdByName lowers the name it looks for and
// would never find "Heroes" as a key.
LeaderboardManager::LeaderboardManager(::Game::GameCenter::GameCenter& facade,
                                       std::shared_ptr<::Game::GameCenter::IGameServicesSdk> sdk)
    : m_Facade(facade), m_Sdk(std::move(sdk)), m_NameToId{{"test1", TEST1_ID}, {"heroes", HEROES_ID}}
{
}

std::optional<std::string> LeaderboardManager::GetIdByName(const std::string& name) const
{
    std::string key = name;
    // "HEROES" and "Heroes" both become "heroes" and find HEROES_ID. The unsigned char parameter
    // matters, as tolower is undefined for negative values, which a plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto it = m_NameToId.find(key);
    if (it == m_NameToId.end())
        return std::nullopt;
    return it->second;
}

// The result callback reports only the SDK's answer. When the user is signed out or the name is
// unknown, the call logs an error and returns without calling it.
void LeaderboardManager::Sumbit(std::int64_t score, const std::string& leaderboardName,
                                std::function<void(bool)> result)
{
    if (!m_Facade.IsLoggedIn())
    {
        Engine::Log::Error("Sumbit: not signed in to the game services");
        return;
    }
    const auto id = GetIdByName(leaderboardName);
    if (!id)
    {
        Engine::Log::Error("Sumbit: no leaderboard {}", leaderboardName);
        return;
    }
    m_Sdk->ReportScore(score, *id,
                       [result](bool success)
                       {
                           Engine::Log::Info("ReportScore: {}", success);
                           if (result)
                               result(success);
                       });
}

// Adds to the player's score in two steps: it loads the current value, then submits the sum once
// the rows arrive. With 120 on the board and a delta of 5 it submits 125.
void LeaderboardManager::Increment(std::int64_t delta, const std::string& leaderboardName)
{
    if (!m_Facade.IsLoggedIn())
    {
        Engine::Log::Error("Increment: not signed in to the game services");
        return;
    }
    const auto id = GetIdByName(leaderboardName);
    if (!id)
    {
        Engine::Log::Error("Increment: no leaderboard {}", leaderboardName);
        return;
    }
    m_Sdk->LoadScores(
        *id, true, 1, true, true,
        [this, delta, leaderboardName](const std::vector<::Game::GameCenter::IGameServicesSdk::ScoreRow>& rows)
        {
            const std::string me = m_Facade.GetUserId();
            // Stays 0 when the player has no row yet, so the delta alone becomes the first score.
            std::int64_t value = 0;
            for (const auto& row : rows)
                if (row.userId == me)
                    value = row.value;
            Engine::Log::Warning("Found me: {} => {}", me, value);
            // Sumbit checks the login and the name again, so a sign-out while the scores were
            // loading ends here with a log line.
            Sumbit(delta + value, leaderboardName, nullptr);
        });
}

// Opens one board, while the overload without a name opens the list of them all. Both only log
// when the user is signed out; neither starts a sign-in.
void LeaderboardManager::Show(const std::string& leaderboardName)
{
    if (!m_Facade.IsLoggedIn())
    {
        Engine::Log::Info("Show: not loged in");
        return;
    }
    const auto id = GetIdByName(leaderboardName);
    if (!id)
    {
        Engine::Log::Info("Show: no leaderboard {}", leaderboardName);
        return;
    }
    m_Sdk->ShowLeaderboardUI(*id);
}

void LeaderboardManager::Show()
{
    if (m_Facade.IsLoggedIn())
        m_Sdk->ShowLeaderboardsUI();
    else
        Engine::Log::Info("Show: not loged in");
}

} // namespace Game::Android
