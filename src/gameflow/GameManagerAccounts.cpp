// The hub's side of the back-end: the replies it carries into the preferences, the save file and the journal,
// the start-up account call, the periodic sync, invitation links and the chat's credentials.

#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/UrlQuery.h"
#include "gameflow/GameManager.h"
#include "gameflow/IGameScreens.h"
#include "gameflow/IHubServices.h"
#include "gameflow/ISaveStore.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/PlayerInfo.h"
#include "player/profile/SaveData.h"
#include "player/shop/ShopProduct.h"
#include "services/ServiceResponse.h"
#include "services/ServicesManager.h"
#include "services/orvandel/IOVServicesManager.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/saves/DeltaSaver.h"
#include "services/saves/GameSaver.h"
#include "services/vesknet/IVesknetServicesManager.h"
#include "services/vesknet/VesknetResponses.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace Game
{

namespace
{

using Engine::Log;
using Utils::PlayerPrefsHelper;
using namespace Network::Orvandel;
using Network::Vesknet::GetChatPasswordServiceResponse;
using Network::Vesknet::VesknetAuthServiceResponse;
using Network::Vesknet::VesknetRegistrationServiceResponse;

// Folds a preference that was never set and one set to an empty string into the same empty result,
// so callers need a single empty() test.
std::string Stored(const std::optional<std::string>& value)
{
    return value.value_or(std::string());
}

const std::string& ErrorName(VeskErrors error)
{
    return Utils::ToStringCached(error);
}

// Writes the whole email account in one go, chat password included, and marks the network
// connected. It overwrites whatever was stored, so it is called only after a reply without an
// error. It does not start the chat: OnResolve does that itself, while OnLoadAcc goes on to leave
// the game.
void StoreSocialAccount(const Api::AccVesknetInfo& info)
{
    PlayerPrefsHelper::SetVesknetToken(info.Token);
    PlayerPrefsHelper::SetVesknetLogin(info.VesknetId);
    PlayerPrefsHelper::SetVesknetEmail(info.Email);
    PlayerPrefsHelper::SetChatPassword(info.ChatPassword);
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, true);
}

} // namespace

// Ties the back-end events to their handlers, with this object as the key of each listener. The
// event manager and the services manager are used without a null test, so both must exist before
// the call. Short reactions sit in the lambdas; the longer ones have their own methods below.
void GameManager::SubscribeForAccounts()
{
    auto& bus = *m_EventManager;
    bus.AddRegisteredListener(this, [this](const auto& r) { OnRegistered(r); });
    // Only the token is refreshed here; a failed authorisation keeps the old one.
    bus.AddAuthListener(this,
                        [](const auto& r)
                        {
                            if (r->Error == VeskErrors::NoError)
                                PlayerPrefsHelper::SetToken(r->Token);
                        });
    // A good check changes nothing. Of the errors, only a newer account on the server is passed
    // on, through the same OnWrongContext event that OnSyncDelta raises.
    bus.AddCheckAccListener(this,
                            [this](const std::shared_ptr<CheckAccServiceResponse>& r)
                            {
                                if (r->Error == VeskErrors::NoError)
                                    return;
                                Log::Error("OnAccChecked: {}", ErrorName(r->Error));
                                if (r->Error == VeskErrors::ServerAccHasHigherVersion)
                                    m_EventManager->OnWrongContext();
                            });
    bus.AddSyncAccDeltaListener(this, [this](const auto& r) { OnSyncDelta(r); });
    // The sync time is stamped by this event and not by the success branch of OnSyncDelta.
    // SyncCheck measures its period from this stamp.
    bus.AddSyncListener(this, [] { PlayerPrefsHelper::SetLastSync(VeskTime::GetUTCTime()); });
    bus.AddCodeRedeemListener(this, [this](const auto& r) { OnCodeRedeemed(r); });
    bus.AddBindListener(this, [this](const auto& r) { OnBound(r); });
    bus.AddUnbindListener(this, [this](const auto& r) { OnUnbound(r); });
    bus.AddResolveListener(this, [this](const auto& r) { OnResolve(r); });
    bus.AddLoadAccListener(this, [this](const auto& r) { OnLoadAcc(r); });
    bus.AddReloadAccListener(this, [this](const auto& r) { OnReloadAcc(r); });
    bus.AddVesknetRegisteredListener(this, [this](const auto& r) { OnVesknetRegistered(r); });
    bus.AddVesknetAuthListener(this, [this](const auto& r) { OnVesknetAuth(r); });
    // Second half of the path that InitChat starts when it has no password: the key is stored
    // first, because the repeated InitChat reads it back from the preferences.
    bus.AddOnGotChatPasswordListener(this,
                                     [this](const std::shared_ptr<GetChatPasswordServiceResponse>& r)
                                     {
                                         if (r->Error != VeskErrors::NoError)
                                         {
                                             Log::Error("OnGotChatPassword: {}", ErrorName(r->Error));
                                             return;
                                         }
                                         PlayerPrefsHelper::SetChatPassword(r->Key);
                                         InitChat();
                                     });
    // Registration waits for the end of the tutorial. The login test keeps a player who already
    // has an account from being registered a second time.
    bus.AddPlayerCompletedTutorialListener(this,
                                           [this](PlayerInfo*)
                                           {
                                               if (!PlayerPrefsHelper::HasLogin())
                                                   m_ServicesManager->GetOV().Registration();
                                           });
    bus.AddDynamicLinkReceivedListener(this, [this](const std::string& url) { OnDynamicLinkReceived(url); });
    // Coming online repeats the start-up call only if the first one was made offline. Later losses
    // of connection do not trigger it, because the flag is cleared by a call made while online.
    m_ServicesManager->SetCameOnline(
        [this]
        {
            if (m_StartUpCallRefused)
                StartUpAccountCall();
        });
}

// Registers a player who finished the tutorial without getting a login, for example because the
// reply never came; everyone else has the account checked. The flag is worked out before the
// request, and the request is made even when offline.
void GameManager::StartUpAccountCall()
{
    m_StartUpCallRefused = !Network::ServicesManager::IsOnLine();
    if (!m_PlayerInfo->DoINeedTutorial() && !PlayerPrefsHelper::HasLogin())
    {
        Log::Warning("Completed tutorial, but not registered");
        m_ServicesManager->GetOV().Registration();
    }
    else
        m_ServicesManager->GetOV().CheckAcc(m_PlayerInfo->GetContext(), nullptr);
}

// Builds the full save as a JSON tree for SyncAcc. It needs a player: both callers test
// m_PlayerInfo first.
JsonValue GameManager::SaveDocument()
{
    JsonValue tree;
    m_PlayerInfo->GetSaveData()->ToJson(tree);
    return tree;
}

// Sends the changes of the profile at intervals. Two periods are at work: the countdown limits how
// often the conditions are looked at, and the stored time of the last sync decides whether a sync
// is due. The countdown stands still until the player, the loaded profile and the services are all
// there.
void GameManager::SyncCheck(float deltaTime)
{
    if (!m_PlayerInfo || !m_ProfileLoaded || !m_ServicesManager)
        return;
    m_NextSyncCheck -= deltaTime;
    if (m_NextSyncCheck > 0.0f)
        return;
    // Rearmed before the conditions are tested, so a check that ends in nothing also waits a full
    // period before the next.
    m_NextSyncCheck = SYNC_CHECK_PERIOD;
    // Without a login there is no account to sync to. The comparison lets a sync through only when
    // strictly more than SYNC_PERIOD has passed.
    if (m_PlayerInfo->DoINeedTutorial() || !PlayerPrefsHelper::HasLogin() ||
        VeskTime::GetUTCTime() - PlayerPrefsHelper::GetLastSync() <= SYNC_PERIOD)
        return;
    auto& ov = m_ServicesManager->GetOV();
    // An old delta still kept goes out first and alone, flagged true. OnSyncDelta clears it when
    // the reply says it was the old one, and a later check can then send the current delta.
    if (const JsonValue old = m_DeltaSaver->GetOldDelta(); !old.is_null())
        ov.SyncAccDelta(m_PlayerInfo->GetLogin(), old, true, nullptr);
    else
        ov.SyncAccDelta(m_PlayerInfo->GetLogin(), m_DeltaSaver->GetDelta(), false, nullptr);
}

// Finishes a registration: stores the account, uploads the full save and binds the email network
// if its credentials are already known. Login and key are stored before the player test, so the
// new account is kept even when there is no player to attach it to.
void GameManager::OnRegistered(const std::shared_ptr<Network::RegistrationServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
        return;
    PlayerPrefsHelper::SetLogin(response->Id);
    PlayerPrefsHelper::SetKey(response->Key);
    if (!m_PlayerInfo)
    {
        Log::Error("OnRegistered: player info is null o_O");
        return;
    }
    // A login already in the profile is left alone. If it differs from the stored one, the two can
    // be compared in the WrongAccount branch of OnSyncDelta.
    if (m_PlayerInfo->GetLogin().empty())
        m_PlayerInfo->SetLogin(response->Id);
    // Reads the login back from the preferences, so it has to come after SetLogin.
    IdentityPlayer();
    SaveGameProgressWithDelay();
    auto& ov = m_ServicesManager->GetOV();
    ov.SyncAcc(response->Id, SaveDocument());
    // Covers the case where the email was registered before this account existed:
    // OnVesknetRegistered stored the id and token but could not bind, so the bind is made here.
    // Both values are needed; with either one empty only a warning is logged.
    const std::string socialId = Stored(PlayerPrefsHelper::GetVesknetLogin());
    const std::string socialToken = Stored(PlayerPrefsHelper::GetVesknetToken());
    if (!socialId.empty() && !socialToken.empty())
        ov.BindNetwork(SocialNetwork::email, socialId, socialToken, nullptr);
    else
        Log::Warning("OnRegistered: can't bind, 'cause haven't registered in VN");
}

// Second step of the sync. An accepted current delta is followed by the full save, while an
// accepted old delta is only dropped from the store.
void GameManager::OnSyncDelta(const std::shared_ptr<SyncAccDeltaServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
    {
        // A failing back-end is asked again only after the whole period.
        PlayerPrefsHelper::SetLastSync(VeskTime::GetUTCTime());
        if (response->Error == VeskErrors::ServerAccHasHigherVersion)
            m_EventManager->OnWrongContext();
        // The flag lets the mismatch be reported once and not after every failed sync. The event
        // carries both logins, the one in the profile and the one in the preferences. The flag is
        // set even when there is no analytics to send it.
        if (response->Error == VeskErrors::WrongAccount && !m_WrongAccReported && m_PlayerInfo)
        {
            m_WrongAccReported = true;
            if (m_Analytics)
                m_Analytics->SendWrongAccEvent(m_PlayerInfo->GetLogin(), Stored(PlayerPrefsHelper::GetLogin()));
        }
        return;
    }
    if (response->IsOld)
        m_DeltaSaver->ClearOldDelta();
    else if (m_PlayerInfo)
        m_ServicesManager->GetOV().SyncAcc(m_PlayerInfo->GetLogin(), SaveDocument());
}

// Gives the products of a code to the player. Without a player the reply is dropped before
// anything is given or announced.
void GameManager::OnCodeRedeemed(const std::shared_ptr<RedeemCodeServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
    {
        Log::Error("OnCodeRedeemed: {}", ErrorName(response->Error));
        return;
    }
    if (!m_PlayerInfo)
        return;
    // Null entries are skipped when giving, but the event below receives the list as it came, so
    // its listeners can meet a null product.
    for (const auto& product : response->Products)
        if (product)
            product->GiveProductToPlayer(*m_PlayerInfo);
    SaveGameProgressWithDelay();
    m_EventManager->OnCodeRedeemedSuccessfully(response->Code, response->Products, m_PlayerInfo.get());
}

// The connected flag follows the outcome, so a failed bind marks the network as not connected. The
// event is raised for success and failure alike, and the player passed with it may be null.
void GameManager::OnBound(const std::shared_ptr<BindNetworkServiceResponse>& response)
{
    const bool ok = response->Error == VeskErrors::NoError;
    PlayerPrefsHelper::SetSocialConnected(response->Network, ok);
    m_EventManager->OnSocialNetworkConnected(m_PlayerInfo.get(), response);
    if (!ok)
        Log::Error("OnBound: {}", ErrorName(response->Error));
    else if (response->Network == SocialNetwork::gpg)
        Services().RegisteredSuccessfully(true);
}

void GameManager::OnUnbound(const std::shared_ptr<UnbindNetworkServiceResponse>& response)
{
    const bool ok = response->Error == VeskErrors::NoError;
    // A failed unbind leaves the network bound.
    PlayerPrefsHelper::SetSocialConnected(response->Network, !ok);
    if (!ok)
        Log::Error("OnUnbound: {}", ErrorName(response->Error));
    else if (response->Network == SocialNetwork::gpg)
        Services().RegisteredSuccessfully(false);
}

// Marks the resolved network as connected, then branches: gpg only informs the hub services, email
// also brings its credentials and the chat, and other networks need no more.
void GameManager::OnResolve(const std::shared_ptr<ResolveServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
        return;
    PlayerPrefsHelper::SetSocialConnected(response->Network, true);
    if (response->Network == SocialNetwork::gpg)
    {
        Services().RegisteredSuccessfully(true);
        return;
    }
    if (response->Network != SocialNetwork::email)
        return;
    if (!response->VesknetInfo)
    {
        Log::Error("OnResolve: no vesknet info");
        return;
    }
    StoreSocialAccount(*response->VesknetInfo);
    // Must follow the store, because InitChat takes the login and password from the preferences.
    InitChat();
}

// Replaces the local account with the one in the reply. The order is validate, write the profile,
// store the network, then hand over to ContinueWithAccount, which leaves the game. The null test
// of Profile stands before IsLoadable because that call dereferences it.
void GameManager::OnLoadAcc(const std::shared_ptr<LoadAccServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
        return;
    // The account is checked and written before anything else changes: a damaged reply leaves all as it was.
    if (!m_Saves || !response->OVInfo.Profile || response->OVInfo.Login.empty() || response->OVInfo.Key.empty() ||
        !Utils::Saves::GameSaver::IsLoadable(*response->OVInfo.Profile))
    {
        Log::Error("OnLoadAcc: the account in the reply is not usable");
        Screens().ShowError(VeskErrors::ServerError);
        return;
    }
    // The new profile must be on disk before the login changes. If the write fails, the old login,
    // key and deltas are still in place and still belong together.
    if (!m_Saves->SaveServerProfile(*response->OVInfo.Profile))
    {
        Screens().ShowError(VeskErrors::UnknownError);
        return;
    }
    PlayerPrefsHelper::SetSocialConnected(response->Network, true);
    if (response->Network == SocialNetwork::gpg)
        Services().RegisteredSuccessfully(true);
    // Missing email info is logged but does not stop the load, as the profile has been written by
    // now and the login has to follow it.
    if (response->Network == SocialNetwork::email)
    {
        if (response->VesknetInfo)
            StoreSocialAccount(*response->VesknetInfo);
        else
            Log::Error("OnLoadAcc: no vesknet info, should have never happened");
    }
    ContinueWithAccount(response->OVInfo);
}

// Same checks and same order as OnLoadAcc, but no social network is involved, so no connected flag
// or email account is touched.
void GameManager::OnReloadAcc(const std::shared_ptr<ReloadAccServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
        return;
    if (!m_Saves || !response->OVInfo.Profile || response->OVInfo.Login.empty() || response->OVInfo.Key.empty() ||
        !Utils::Saves::GameSaver::IsLoadable(*response->OVInfo.Profile))
    {
        Log::Error("OnReloadAcc: the account in the reply is not usable");
        Screens().ShowError(VeskErrors::ServerError);
        return;
    }
    if (!m_Saves->SaveServerProfile(*response->OVInfo.Profile))
    {
        Screens().ShowError(VeskErrors::UnknownError);
        return;
    }
    ContinueWithAccount(response->OVInfo);
}

// Last step of both account loads, called once the server's profile is saved. The deltas are
// cleared because they describe changes to the old profile and would otherwise be sent under the
// new login.
void GameManager::ContinueWithAccount(const Api::OrvandelInfo& info)
{
    m_DeltaSaver->Clear();
    PlayerPrefsHelper::SetLogin(info.Login);
    PlayerPrefsHelper::SetKey(info.Key);
    // The profile in memory is the old account's: neither a pending save nor the save on quit may write it.
    ForbidSaves();
    // A negative value is the "no save pending" state that Frame tests for, so the countdown
    // cannot fire before the exit takes effect.
    m_SaveInTime = -1.0f;
    Exit();
}

// Stores the new email account and binds it to the game account. It does not mark the network as
// connected itself; OnBound does that when the bind is answered.
void GameManager::OnVesknetRegistered(const std::shared_ptr<VesknetRegistrationServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
    {
        // A failed registration is announced as a failed bind, so listeners of the connection
        // event need to handle one kind of reply. It goes straight to the event and does not pass
        // through OnBound, so the connected flag stays as it was.
        auto failed = std::make_shared<BindNetworkServiceResponse>(SocialNetwork::email, response->Error);
        m_EventManager->OnSocialNetworkConnected(m_PlayerInfo.get(), failed);
        return;
    }
    PlayerPrefsHelper::SetVesknetLogin(response->Id);
    PlayerPrefsHelper::SetVesknetToken(response->Key);
    PlayerPrefsHelper::SetVesknetEmail(response->Email);
    // An empty password in the reply is not stored, which keeps an earlier one from being wiped.
    if (!response->ChatPassword.empty())
    {
        PlayerPrefsHelper::SetChatPassword(response->ChatPassword);
        InitChat();
    }
    // The bind is only put off: the id and token stored above are picked up by OnRegistered once
    // the game account exists.
    if (!PlayerPrefsHelper::HasLogin())
    {
        Log::Warning("Can't bind, 'cause haven't registered in OV");
        return;
    }
    m_ServicesManager->GetOV().BindNetwork(SocialNetwork::email, response->Id, response->Key, nullptr);
}

// Note the fields: here VesknetId is stored as the login and Id as the email, while in
// OnVesknetRegistered Id is the login. An empty chat password is stored too, and InitChat then
// requests one with the id and token just saved.
void GameManager::OnVesknetAuth(const std::shared_ptr<VesknetAuthServiceResponse>& response)
{
    if (response->Error != VeskErrors::NoError)
        return;
    PlayerPrefsHelper::SetVesknetToken(response->Token);
    PlayerPrefsHelper::SetVesknetLogin(response->VesknetId);
    PlayerPrefsHelper::SetVesknetEmail(response->Id);
    PlayerPrefsHelper::SetChatPassword(response->ChatPassword);
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, true);
    InitChat();
}

// Sets up the web client under a guest name and routes its authorisation to
// VeskNetPlayerAuthorized. The callback captures this object, so it must not be called after the
// object is gone.
void GameManager::PrepareVeskNet()
{
    constexpr std::uint32_t GUEST_NUMBER_END = 99999;
    // Not the game's seeded random: a name for the web app must not shift the draws that a replay relies on.
    std::uint32_t draw = 0;
    const std::string bytes = Engine::Crypto::SecureRandomBytes(sizeof draw);
    // The copy is bounded by both sizes; if fewer bytes come back, the rest of the number stays
    // zero.
    std::memcpy(&draw, bytes.data(), std::min(bytes.size(), sizeof draw));
    // The result runs from 1 to 99998. A draw of 99997 gives 1 + 99997 = 99998, and a draw of
    // 99998 wraps to 0 and gives 1.
    const std::uint32_t number = 1 + draw % (GUEST_NUMBER_END - 1);
    Services().PrepareWebClient([this](const std::map<std::string, std::string>& properties)
                                { VeskNetPlayerAuthorized(properties); },
                                "Zediviv" + std::to_string(number));
}

// Without services the callback is still called, with null, so a waiting caller is released.
// Callbacks must therefore accept a null reply.
void GameManager::RegisterEmail(const std::string& email, RegistrationDone done)
{
    if (!m_ServicesManager)
    {
        if (done)
            done(nullptr);
        return;
    }
    m_ServicesManager->GetVesknet().Registration(email, std::move(done));
}

void GameManager::ReportAchievement(int id, int value)
{
    Services().ReportAchievement(id, value);
}

// Takes the result of the web client's authorisation. The email is optional in the properties:
// when it is missing, the stored one stays and the network is still marked connected.
void GameManager::VeskNetPlayerAuthorized(const std::map<std::string, std::string>& properties)
{
    if (m_Analytics)
        m_Analytics->IdentityPlayer(Stored(PlayerPrefsHelper::GetLogin()), properties);
    if (const auto email = properties.find("email"); email != properties.end())
        PlayerPrefsHelper::SetVesknetEmail(email->second);
    PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, true);
    if (m_EventManager)
        m_EventManager->OnVeskNetConnected(m_PlayerInfo.get());
}

// Does nothing while no login is stored, so analytics is not given an empty identity from here.
void GameManager::IdentityPlayer()
{
    if (const std::string login = Stored(PlayerPrefsHelper::GetLogin()); !login.empty())
        if (m_Analytics)
            m_Analytics->IdentityPlayer(login, std::nullopt);
}

// Remembers who invited this player. A link with dlinktype=invitation and sender=42 stores "42",
// provided the player has no account yet. The first inviter wins: later links do not replace it.
void GameManager::OnDynamicLinkReceived(const std::string& url)
{
    if (url.empty())
    {
        Log::Error("OnDynamicLinkReceived: incorrect url");
        return;
    }
    const auto query = Utils::ParseQuery(url);
    const auto type = query.find("dlinktype");
    const auto sender = query.find("sender");
    if (type == query.end() || type->second != "invitation" || PlayerPrefsHelper::HasLogin())
        return;
    if (sender == query.end() || sender->second.empty() || PlayerPrefsHelper::HasInviter())
        return;
    PlayerPrefsHelper::SetInviter(sender->second);
}

// Starts the chat from the stored credentials, or requests the missing password and is called
// again when it arrives. It can be called repeatedly, and each call reads the preferences afresh.
void GameManager::InitChat()
{
    // A resume can come before start-up is complete.
    if (!m_EventManager || !m_ServicesManager)
        return;
    const std::string password = Stored(PlayerPrefsHelper::GetChatPassword());
    const std::string socialId = Stored(PlayerPrefsHelper::GetVesknetLogin());
    if (!password.empty())
    {
        if (socialId.empty())
        {
            Log::Error("InitChat: no vesknet login");
            return;
        }
        Services().StartChat(socialId, password);
        return;
    }
    // Not a dead end: with an id and a token the password is requested below. Without an id there
    // is no email account yet, and the method ends quietly.
    Log::Error("InitChat: no password, if user hasn't registered in vesknet yet, it's fine");
    if (socialId.empty())
        return;
    const std::string token = Stored(PlayerPrefsHelper::GetVesknetToken());
    if (token.empty())
    {
        Log::Error("InitChat: no token, should have nvr hpnd");
        return;
    }
    m_ServicesManager->GetVesknet().GetChatPassword(socialId, token, nullptr);
}

} // namespace Game
