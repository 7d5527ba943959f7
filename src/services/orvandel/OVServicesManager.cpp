/*
 * Runs the game back-end's operations: each builds a request, sends it, turns the reply into a
 * typed result and passes that to the event bus and the caller's callback. Most go through
 * RunSigned, which checks the connection, login and token and authenticates first when no token is
 * stored. SendRequest then starts a routine that repeats failed transfers, and OnSendRequest
 * judges the reply, authenticating again when the credentials are refused. Registration and
 * LoadAcc go straight to SendRequest, since they do not act on the stored login. Handlers capture
 * the manager, so the routine checks m_Life before it calls back into it.
 */
#include "services/orvandel/OVServicesManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/shop/ShopConverter.h"
#include "services/ServicesManager.h"
#include "services/http/HttpJsonResponse.h"
#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/orvandel/ApiRequests.h"
#include "services/orvandel/OrvandelResponses.h"
#include "services/orvandel/ReplyValues.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Game::Network::Orvandel
{

namespace
{

using Engine::Log;
using Game::Utils::PlayerPrefsHelper;
using Http::Errors;
using Http::HttpJsonResponse;

// Makes a missing preference and an empty one look the same, so the callers need only test for
// empty.
std::string Stored(const std::optional<std::string>& value)
{
    return value.value_or(std::string());
}

/// The reply the client makes itself after repeated errors, or in place of an ok reply that lacks what it must
/// carry.
OVServicesManager::Reply ServerError(const std::string& reqId)
{
    // The null value still gives the reply a JSON value, so handlers can read Value() on this
    // reply as on any other. The request id is carried over from the request that failed.
    return std::make_shared<HttpJsonResponse>(HttpJsonResponse::ResponseStatus::error, reqId, Errors::SERVER_ERROR,
                                              nullptr);
}

// Bus and callback receive the same object, so a change made by a bus listener is visible to the
// callback.
template <class R, class Raise>
void Deliver(const std::shared_ptr<R>& result, Raise raise, const ResultCallback<R>& cb)
{
    raise(result);
    if (cb)
        cb(result);
}

/// A result refused before sending: raised, then given to the callback.
template <class Make, class Raise, class Callback>
std::function<void(VeskErrors)> Refuse(Make make, Raise raise, Callback cb)
{
    return [make, raise, cb](VeskErrors err) { Deliver(make(err), raise, cb); };
}

/// The authentication before the command failed: the callback alone hears of it.
template <class Make, class Callback>
std::function<void(VeskErrors)> AuthFailed(Make make, Callback cb)
{
    return [make, cb](VeskErrors err)
    {
        if (cb)
            cb(make(err));
    };
}

// An ok reply gives NoError whatever its "error" member holds; the text is looked up only for an
// error reply.
VeskErrors Code(const HttpJsonResponse& reply)
{
    return reply.IsOk() ? VeskErrors::NoError : ServiceResponse::GetError(reply.Error);
}

} // namespace

// What RunSigned needs to know about one operation. The operations fill it by position, so the
// order of the members matters. The three handlers and build are called without a test for empty,
// and an empty std::function would throw, so an operation with nothing to do must pass an empty
// lambda.
struct OVServicesManager::SignedCall
{
    /// The operation's name in log lines.
    std::string name;
    // May run only after an authentication round trip, long after the operation returned, so it
    // must own what it captures. The login comes in as an argument because RunSigned reads it.
    std::function<std::shared_ptr<Http::HttpRequest>(const std::string& login)> build;
    ReplyHandler onReply;
    /// Refused before sending: raised and given to the callback.
    std::function<void(VeskErrors)> refuse;
    /// The authentication before it failed: the callback alone.
    std::function<void(VeskErrors)> authFailed;
    /// When set, the save's login, which must be the stored one.
    std::optional<std::string> saveId;
};

// The event manager is held by reference and must outlive this object.
OVServicesManager::OVServicesManager(Engine::Component& script, Game::Main::EventManager& em)
    : m_Script(&script), m_EventManager(em)
{
}

OVServicesManager::~OVServicesManager() = default;

bool OVServicesManager::IsOnline()
{
    return ServicesManager::IsOnLine();
}

// ---- The generic paths ----

void OVServicesManager::RunSigned(SignedCall call)
{
    // The checks run in a fixed order and the first that fails decides the code: offline with no
    // login reports ConnectionError, not NotRegistered. A refusal is delivered at once, so the
    // caller's callback can run before the operation returns.
    if (!IsOnline())
    {
        call.refuse(VeskErrors::ConnectionError);
        return;
    }
    const std::string login = Stored(PlayerPrefsHelper::GetLogin());
    if (login.empty())
    {
        Log::Error("{}: no login", call.name);
        call.refuse(VeskErrors::NotRegistered);
        return;
    }
    // Compares the login the save belongs to with the stored one, so that one account's progress
    // is not sent under another's id. Operations that carry no save leave saveId unset and skip
    // this.
    if (call.saveId && *call.saveId != login)
    {
        Log::Error("{}: wrong acc", call.name);
        call.refuse(VeskErrors::WrongAccount);
        return;
    }
    const std::string token = Stored(PlayerPrefsHelper::GetToken());
    if (token.empty())
    {
        Log::Warning("{}: no token", call.name);
        // The call and the login are captured by value because this method returns before the
        // authentication ends. The request is built for the login checked above, even if the
        // preference changes in the meantime.
        Auth(
            [this, call, login](const Reply& reply)
            {
                if (!reply->IsOk())
                {
                    call.authFailed(ServiceResponse::GetError(reply->Error));
                    return;
                }
                auto request = call.build(login);
                // The new token is taken from the reply itself, so this does not depend on what
                // the bus listeners do with it. It is not empty, because OnAuth turns an ok reply
                // without a token into an error.
                request->SetHmac(ReadText(reply->Value(), "token"));
                SendRequest(std::move(request), call.onReply, 0, false);
            });
        return;
    }
    auto request = call.build(login);
    request->SetHmac(token);
    SendRequest(std::move(request), call.onReply, 0, false);
}

// The attempt number counts error replies to this request, not transfers: new calls start at 0,
// and only the path after a renewed authentication passes a higher one. Without a component
// nothing is sent and cb is not called.
void OVServicesManager::SendRequest(std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb, int attempt,
                                    bool isAuth)
{
    if (!m_Script)
    {
        Log::Error("SendRequest: no component to run on");
        return;
    }
    m_Script->StartRoutine(SendRequestAsync(this, m_Life, std::move(request), std::move(cb), attempt, isAuth));
}

// Static, with parameters taken by value, because the routine can outlive both the caller's
// arguments and the manager. The raw self pointer may be used only after the life check; the
// request is copied, not moved, into the inner routine because it is needed again afterwards.
Engine::Routine OVServicesManager::SendRequestAsync(OVServicesManager* self, std::weak_ptr<int> life,
                                                    std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb,
                                                    int attempt, bool isAuth)
{
    co_await Http::SendWithResends(request, life, ATTEMPTS, RETRY_WAITING, false);
    if (life.expired())
        co_return;
    self->OnSendRequest(request, cb, attempt, isAuth);
}

// Sorts the outcome of a send. A transfer that still failed after its repeats goes to cb as the
// transport's own error, such as "timeout", and does not count as an attempt. An ok reply goes to
// cb as it is. An error reply raises the attempt count, and only refused credentials lead to
// another send from here.
void OVServicesManager::OnSendRequest(const std::shared_ptr<Http::HttpRequest>& request, const ReplyHandler& cb,
                                      int attempt, bool isAuth)
{
    Reply reply = HttpJsonResponse::Parse(request->Response() ? request->Response()->AsJson() : nullptr);
    request->Dispose();
    if (!request->IsOk())
    {
        Log::Error("OnSync: general problem, no network connection?");
        cb(reply);
        return;
    }
    if (reply->IsOk())
    {
        cb(reply);
        return;
    }
    Log::Error("{} => {}, attempt: {}", request->Url(), reply->Error, attempt + 1);
    ++attempt;
    // Tested before the error is looked at, so the reply that reaches the limit is reported as
    // "server_error" whatever its text was. This also ends the cycle of refusal, authentication
    // and resend: if the limit were 3, a request refused each time would be sent three times and
    // then given up.
    if (attempt >= RESEND_ATTEMPTS)
    {
        cb(ServerError(request->RequestId()));
        return;
    }
    if (reply->Error == Errors::PARSE_ERROR)
        return;
    // An authentication request that is refused must not start another authentication, or the two
    // would call each other without end; with isAuth set the refusal goes to cb instead.
    if (reply->Error == Errors::WRONG_CREDENTIALS && !isAuth)
    {
        Auth(
            [this, request, cb, attempt](const Reply& auth)
            {
                // A failed re-authentication ends the call without a result.
                if (!auth->IsOk())
                    return;
                // Signs the same request again with the new token. Its engine call was released
                // above, and the raised attempt count travels along so the limit still holds.
                request->SetHmac(ReadText(auth->Value(), "token"));
                SendRequest(request, cb, attempt, false);
            });
        return;
    }
    cb(reply);
}

void OVServicesManager::Auth(ReplyHandler cb)
{
    const std::string login = Stored(PlayerPrefsHelper::GetLogin());
    const std::string key = Stored(PlayerPrefsHelper::GetKey());
    // Before "::" the compiler looks only for namespaces and types, so Auth::AuthRequest finds the
    // namespace although this method has the same name. Login and key are captured so that OnAuth
    // reports the pair that was really sent, and the last argument marks the request as an
    // authentication.
    SendRequest(
        std::make_shared<Auth::AuthRequest>(login, key),
        [this, login, key, cb](const Reply& reply) { OnAuth(reply, login, key, cb); }, 0, true);
}

// Checks the reply to an authentication, raises the bus event for a success and then passes the
// reply on. A failure is logged and goes to cb alone, without a bus event.
void OVServicesManager::OnAuth(const Reply& reply, const std::string& login, const std::string& key,
                               const ReplyHandler& cb)
{
    Reply result = reply;
    const std::string token = reply->IsOk() ? ReadText(reply->Value(), "token") : std::string();
    // An ok reply without a token is of no use for signing, so it is replaced by an error. The
    // code that waits for an authentication can then rely on IsOk to mean that there is a token.
    if (reply->IsOk() && token.empty())
        result = ServerError(reply->RequestId);
    if (!result->IsOk())
    {
        Log::Error("OnAuth: !success => {}", result->Error);
        if (cb)
            cb(result);
        return;
    }
    auto response = std::make_shared<AuthServiceResponse>();
    response->Token = token;
    response->Id = login;
    response->Key = key;
    // The bus hears of the new token before cb runs, and cb is what sends the waiting request.
    m_EventManager.OnAuth(response);
    if (cb)
        cb(result);
}

// ---- Registration and sync ----

void OVServicesManager::Registration()
{
    if (!IsOnline())
        return;
    const auto inviter = PlayerPrefsHelper::HasInviter() ? PlayerPrefsHelper::GetInviter() : std::nullopt;
    // Sent without a signature and without a login check, because the reply is what provides the
    // id and key of the account.
    SendRequest(
        std::make_shared<Api::RegistrationRequest>(inviter),
        [this](const Reply& reply)
        {
            const std::string id = reply->IsOk() ? ReadText(reply->Value(), "id") : std::string();
            const std::string key = reply->IsOk() ? ReadText(reply->Value(), "key") : std::string();
            const std::string error = !reply->IsOk()              ? reply->Error
                                      : id.empty() || key.empty() ? Errors::SERVER_ERROR
                                                                  : std::string();
            // The second test catches an error reply whose error text is empty; by the text alone
            // it would pass for a success. An ok reply that lacks "id" or "key" already has its
            // text set to "server_error" and stops here too.
            if (!error.empty() || !reply->IsOk())
            {
                Log::Error("OnRegistered: !success => {}", error);
                return;
            }
            auto response = std::make_shared<RegistrationServiceResponse>();
            response->Id = id;
            response->Key = key;
            m_EventManager.OnRegistered(response);
        },
        0, false);
}

void OVServicesManager::SyncAcc(const std::string& saveId, const JsonValue& obj)
{
    // The save is copied once into shared, constant storage: it stays alive if an authentication
    // has to come first, and copying the call's handlers does not copy the whole document.
    auto profile = std::make_shared<const JsonValue>(obj);
    RunSigned({"SyncAcc",
               [profile](const std::string& login) { return std::make_shared<Api::SyncRequest>(login, *profile); },
               [this](const Reply& reply)
               {
                   if (!reply->IsOk())
                   {
                       Log::Error("OnSync: !success => {}", reply->Error);
                       return;
                   }
                   // Reached on success only. The empty lambdas below keep refusals and failed
                   // authentications silent, apart from RunSigned's log lines.
                   m_EventManager.OnSync();
               },
               [](VeskErrors) {}, [](VeskErrors) {}, saveId});
}

void OVServicesManager::SyncAccDelta(const std::string& saveId, const JsonValue& obj, bool old,
                                     ResultCallback<SyncAccDeltaServiceResponse> cb)
{
    auto delta = std::make_shared<const JsonValue>(obj);
    // The operations below share one pattern: raise names the bus event, make creates a result
    // with the given code, and the reply, refusal and failed authentication paths all use them.
    // Both are captured by value, as they outlive this call; raise also holds the manager, which
    // the life check in the send routine covers.
    const auto raise = [this](const std::shared_ptr<SyncAccDeltaServiceResponse>& r)
    { m_EventManager.OnSyncAccDelta(r); };
    // The old flag is not sent to the server; it is only handed back in the result.
    const auto make = [old](VeskErrors err) { return std::make_shared<SyncAccDeltaServiceResponse>(old, err); };
    RunSigned({"SyncAccDelta",
               [delta](const std::string& login) { return std::make_shared<Api::SyncDeltaRequest>(login, *delta); },
               [raise, make, cb](const Reply& reply)
               {
                   auto result = make(Code(*reply));
                   // The version is read from a success only; an error result keeps the value its
                   // constructor gave it.
                   if (reply->IsOk())
                       result->Version = ReadLong(reply->Value(), "version");
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), saveId});
}

void OVServicesManager::CheckAcc(std::int64_t ctx, ResultCallback<CheckAccServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<CheckAccServiceResponse>& r) { m_EventManager.OnAccChecked(r); };
    // The caller's context is both sent and handed back in the result, next to the server's own in
    // ServerCtx, so a receiver has the two to compare.
    const auto make = [ctx](VeskErrors err) { return std::make_shared<CheckAccServiceResponse>(ctx, err); };
    RunSigned({"CheckAcc",
               [ctx](const std::string& login) { return std::make_shared<Api::CheckAccRequest>(login, ctx); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnAccChecked: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   if (reply->IsOk())
                       result->ServerCtx = ReadLong(reply->Value(), "context");
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

// ---- Promo codes and referrals ----

void OVServicesManager::RedeemCode(const std::string& code, ResultCallback<RedeemCodeServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<RedeemCodeServiceResponse>& r)
    { m_EventManager.OnCodeRedeemed(r); };
    // Keeps the code as the caller gave it, while the request lower-cases its copy: for "AbC1" the
    // server sees "abc1" and the result says "AbC1".
    const auto make = [code](VeskErrors err) { return std::make_shared<RedeemCodeServiceResponse>(code, err); };
    RunSigned({"RedeemCode",
               [code](const std::string& login) { return std::make_shared<Api::RedeemCodeRequest>(login, code); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnCodeRedeemed: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   if (reply->IsOk())
                   {
                       // When the products cannot be read, a fresh ServerError result replaces the
                       // first one, so a NoError result never goes out without a readable product
                       // list.
                       if (auto products = ReadProducts(reply->Value()))
                           result->Products = std::move(*products);
                       else
                           result = make(VeskErrors::ServerError);
                   }
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

void OVServicesManager::RedeemReferralReward(int step, ResultCallback<RedeemReferralRewardServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<RedeemReferralRewardServiceResponse>& r)
    { m_EventManager.OnRedeemReferralsReward(r); };
    const auto make = [step](VeskErrors err)
    { return std::make_shared<RedeemReferralRewardServiceResponse>(step, err); };
    RunSigned({"RedeemReferralReward",
               [step](const std::string& login)
               { return std::make_shared<Api::RedeemReferralRewardRequest>(login, step); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnRedeemReferralReward: !success => {}", reply->Error);
                   // The reply's value is not read: the outcome is the code alone, with the step
                   // handed back.
                   Deliver(make(Code(*reply)), raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

void OVServicesManager::GetReferralsInfo(ResultCallback<ReferralsInfoServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<ReferralsInfoServiceResponse>& r)
    { m_EventManager.OnReferralsInfo(r); };
    const auto make = [](VeskErrors err) { return std::make_shared<ReferralsInfoServiceResponse>(err); };
    RunSigned({"GetReferralsInfo",
               [](const std::string& login) { return std::make_shared<Api::GetReferralsInfoRequest>(login); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnGetReferralInfo: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   if (reply->IsOk())
                   {
                       // RawInfo must be set first, because Info is built from a pointer to that
                       // document. The copy is needed as the reply does not live as long as the
                       // result, which keeps the document and the model together.
                       result->RawInfo = std::make_shared<const JsonValue>(reply->Value());
                       result->Info = std::make_shared<Game::Scripts::Models::ReferralsInfo>(result->RawInfo.get());
                   }
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

// ---- Outside accounts ----

void OVServicesManager::BindNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                                    ResultCallback<BindNetworkServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<BindNetworkServiceResponse>& r) { m_EventManager.OnBound(r); };
    const auto make = [network](VeskErrors err) { return std::make_shared<BindNetworkServiceResponse>(network, err); };
    RunSigned({"BindNetwork",
               [network, networkId, key](const std::string& login)
               { return std::make_shared<Api::BindRequest>(login, network, networkId, key); },
               [raise, make, cb, networkId, key](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnBound: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   // Copied for error replies too, so a receiver can look at what came with a
                   // refusal. Results made without a reply, such as offline ones, carry only the
                   // network and the code, not these three members.
                   result->Value = std::make_shared<const JsonValue>(reply->Value());
                   result->NetworkId = networkId;
                   // The key as given by the caller, even for email, where the request holds only
                   // a hash made with it.
                   result->NetworkKey = key;
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

void OVServicesManager::UnbindNetwork(SocialNetwork network, const std::string& networkId,
                                      ResultCallback<UnbindNetworkServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<UnbindNetworkServiceResponse>& r) { m_EventManager.OnUnbound(r); };
    const auto make = [network](VeskErrors err)
    { return std::make_shared<UnbindNetworkServiceResponse>(network, err); };
    RunSigned({"UnindNetwork",
               [network, networkId](const std::string& login)
               { return std::make_shared<Api::UnbindRequest>(login, network, networkId); },
               [raise, make, cb, networkId](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnUnbound: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   // Set for success and error replies alike, but not for a call refused before
                   // sending.
                   result->NetworkId = networkId;
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

void OVServicesManager::ResolveNetwork(SocialNetwork network, const std::string& networkId, const std::string& key,
                                       ResultCallback<ResolveServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<ResolveServiceResponse>& r) { m_EventManager.OnResolve(r); };
    const auto make = [network](VeskErrors err) { return std::make_shared<ResolveServiceResponse>(network, err); };
    RunSigned({"ResolveNetwork",
               [network, networkId, key](const std::string& login)
               { return std::make_shared<Api::ResolveRequest>(login, network, networkId, key); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnResolve: !success => {}", reply->Error);
                   // The account information is filled in on success only, so receivers must check
                   // the code before they use it.
                   auto result = make(Code(*reply));
                   if (reply->IsOk())
                       result->VesknetInfo = ReadVesknetInfo(reply->Value());
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

void OVServicesManager::LoadAcc(const std::string& login, SocialNetwork network, const std::string& networkId,
                                const std::string& key, ResultCallback<LoadAccServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<LoadAccServiceResponse>& r) { m_EventManager.OnLoadAcc(r); };
    const auto make = [network](VeskErrors err) { return std::make_shared<LoadAccServiceResponse>(network, err); };
    // The login is the caller's and need not be the stored one, so RunSigned's checks do not fit;
    // being online is the only condition. The offline result goes to the bus and the callback
    // before this method returns.
    if (!IsOnline())
    {
        Deliver(make(VeskErrors::ConnectionError), raise, cb);
        return;
    }
    SendRequest(
        std::make_shared<Api::LoadAccRequest>(login, network, networkId, key),
        [raise, make, cb](const Reply& reply)
        {
            if (!reply->IsOk())
                Log::Error("OnLoadAcc: !success => {}", reply->Error);
            auto result = make(Code(*reply));
            if (reply->IsOk())
            {
                // Two separate parts of the same reply: "ovInfo" is read by its name, while the
                // other reader gets the whole value.
                result->OVInfo = ReadOrvandelInfo(reply->Value(), "ovInfo");
                result->VesknetInfo = ReadVesknetInfo(reply->Value());
            }
            Deliver(result, raise, cb);
        },
        0, false);
}

// Asks for the stored login's own account, unlike LoadAcc, so it takes no login and goes through
// the signed path. Only "ovInfo" is read from the reply.
void OVServicesManager::ReloadAcc(ResultCallback<ReloadAccServiceResponse> cb)
{
    const auto raise = [this](const std::shared_ptr<ReloadAccServiceResponse>& r) { m_EventManager.OnReloadAcc(r); };
    const auto make = [](VeskErrors err) { return std::make_shared<ReloadAccServiceResponse>(err); };
    RunSigned({"ReloadAcc", [](const std::string& login) { return std::make_shared<Api::ReloadAccRequest>(login); },
               [raise, make, cb](const Reply& reply)
               {
                   if (!reply->IsOk())
                       Log::Error("OnReloadAcc: !success => {}", reply->Error);
                   auto result = make(Code(*reply));
                   if (reply->IsOk())
                       result->OVInfo = ReadOrvandelInfo(reply->Value(), "ovInfo");
                   Deliver(result, raise, cb);
               },
               Refuse(make, raise, cb), AuthFailed(make, cb), std::nullopt});
}

} // namespace Game::Network::Orvandel
