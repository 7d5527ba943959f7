/*
 * Carries out registration, sign-in and the chat password lookup against the social service. Each
 * operation first settles what it can without the network, and otherwise gives a request and a
 * reply handler to SendRequest. That starts a routine on the component, which sends with resends
 * and passes the outcome to OnSendRequest, where the reply is parsed for the handler. The handler
 * turns it into a typed result with Code and ReadText and, on success, raises it on the event
 * manager before calling the caller's callback. m_Life ties the routines to the manager, whose
 * pointer the handlers hold.
 */
#include "services/vesknet/VesknetServicesManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "services/ServicesManager.h"
#include "services/http/HttpJsonResponse.h"
#include "services/http/HttpRequest.h"
#include "services/http/HttpResponse.h"
#include "services/orvandel/ApiRequests.h"
#include "services/orvandel/ReplyValues.h"
#include "services/vesknet/VesknetRequests.h"
#include "services/vesknet/VesknetResponses.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Vesknet
{

namespace
{
using Engine::Log;
using Game::Utils::PlayerPrefsHelper;
using Http::Errors;
using Orvandel::ReadText;

/// The reply's code; an ok reply without one of the members it must carry counts as "server_error".
VeskErrors Code(const Http::HttpJsonResponse& reply, std::initializer_list<const char*> required)
{
    // An error in the reply takes precedence; the members are looked at only in an ok reply. With
    // "id" and "token" required, an ok reply with an id but an empty token gives ServerError, so
    // after NoError the handlers can read both without checking again.
    if (!reply.IsOk())
        return ServiceResponse::GetError(reply.Error);
    for (const char* name : required)
        if (ReadText(reply.Value(), name).empty())
            return VeskErrors::ServerError;
    return VeskErrors::NoError;
}
} // namespace

// Keeps a reference to em, which must therefore outlive this object; script is held through a
// handle that SendRequest tests before use.
VesknetServicesManager::VesknetServicesManager(Engine::Component& script, Game::Main::EventManager& em)
    : m_Script(&script), m_EventManager(em)
{
}

// Destroying m_Life expires the weak pointers held by running routines, so a reply that arrives
// later is dropped instead of reaching a handler whose this is gone.
VesknetServicesManager::~VesknetServicesManager() = default;

bool VesknetServicesManager::IsOnline()
{
    return ServicesManager::IsOnLine();
}

void VesknetServicesManager::Registration(const std::string& email,
                                          std::function<void(const std::shared_ptr<RegistrationServiceResponse>&)> cb)
{
    // Reply handlers may use the captured this because SendRequestAsync checks the manager's life
    // first. The callback runs after OnVesknetRegistered has returned.
    const auto deliver = [this, cb](const std::shared_ptr<VesknetRegistrationServiceResponse>& result)
    {
        m_EventManager.OnVesknetRegistered(result);
        if (cb)
            cb(result);
    };
    if (!IsOnline())
    {
        // Delivered before Registration returns, as is the stored registration below, so a caller
        // must be ready for its callback to run inside the call.
        deliver(std::make_shared<VesknetRegistrationServiceResponse>(VeskErrors::ConnectionError));
        return;
    }
    const std::string login = PlayerPrefsHelper::GetVesknetLogin().value_or("");
    const std::string token = PlayerPrefsHelper::GetVesknetToken().value_or("");
    // The address is compared as given, without lower-casing. A missing login or token falls
    // through to a real request, while a missing chat password only leaves that member empty.
    if (email == PlayerPrefsHelper::GetVesknetEmail().value_or("") && !token.empty() && !login.empty())
    {
        auto result = std::make_shared<VesknetRegistrationServiceResponse>();
        result->Id = login;
        result->Key = token;
        result->Email = email;
        result->ChatPassword = PlayerPrefsHelper::GetChatPassword().value_or("");
        deliver(result);
        return;
    }
    const std::string lower = ToLower(email);
    SendRequest(std::make_shared<RegistrationRequest>(lower),
                [deliver, lower](const Reply& reply)
                {
                    // chatPassword is not among the required members: an ok reply without it still
                    // counts as success, with ChatPassword empty.
                    const VeskErrors code = Code(*reply, {"id", "token"});
                    auto result = std::make_shared<VesknetRegistrationServiceResponse>(code);
                    if (code != VeskErrors::NoError)
                    {
                        Log::Error("OnVesknetRegistered: !success => {}",
                                   reply->IsOk() ? Errors::SERVER_ERROR : reply->Error);
                        // The id in this error reply belongs to the account that holds the
                        // address, so it goes to PlayerId and not to Id.
                        if (code == VeskErrors::DuplicateRecord)
                            result->PlayerId = ReadText(reply->Value(), "id");
                    }
                    else
                    {
                        result->Id = ReadText(reply->Value(), "id");
                        result->Key = ReadText(reply->Value(), "token");
                        result->Email = lower;
                        result->ChatPassword = ReadText(reply->Value(), "chatPassword");
                    }
                    deliver(result);
                });
}

void VesknetServicesManager::Auth(const std::string& email, const std::string& password,
                                  std::function<void(const std::shared_ptr<AuthServiceResponse>&)> cb)
{
    const auto deliver = [this, cb](const std::shared_ptr<VesknetAuthServiceResponse>& result)
    {
        m_EventManager.OnVesknetAuth(result);
        if (cb)
            cb(result);
    };
    if (email.empty() || password.empty())
        return deliver(std::make_shared<VesknetAuthServiceResponse>(VeskErrors::InvalidArgument));
    if (!IsOnline())
        return deliver(std::make_shared<VesknetAuthServiceResponse>(VeskErrors::ConnectionError));
    const std::string lower = ToLower(email);
    SendRequest(std::make_shared<AuthRequest>(lower, password),
                [deliver, cb, lower, password](const Reply& reply)
                {
                    const VeskErrors code = Code(*reply, {"token", "vesknetId"});
                    if (code != VeskErrors::NoError)
                    {
                        // The listeners store credentials: they hear only of a success.
                        Log::Error("OnAuth: !success => {}", reply->IsOk() ? Errors::SERVER_ERROR : reply->Error);
                        if (cb)
                            cb(std::make_shared<VesknetAuthServiceResponse>(code));
                        return;
                    }
                    auto result = std::make_shared<VesknetAuthServiceResponse>();
                    result->Token = ReadText(reply->Value(), "token");
                    result->VesknetId = ReadText(reply->Value(), "vesknetId");
                    result->ChatPassword = ReadText(reply->Value(), "chatPassword");
                    result->Id = lower;
                    result->Key = password;
                    deliver(result);
                });
}

void VesknetServicesManager::GetChatPassword(
    const std::string& login, const std::string& token,
    std::function<void(const std::shared_ptr<GetChatPasswordServiceResponse>&)> cb)
{
    const auto deliver = [this, cb](const std::shared_ptr<GetChatPasswordServiceResponse>& result)
    {
        m_EventManager.OnGotChatPassword(result);
        if (cb)
            cb(result);
    };
    if (!IsOnline())
        return deliver(std::make_shared<GetChatPasswordServiceResponse>(VeskErrors::ConnectionError));
    auto request = std::make_shared<GetChatPasswordRequest>(login);
    // The signature is set before the request is handed over, since sending starts there.
    // Registration and Auth set none: the token is what they bring back.
    request->SetHmac(token);
    SendRequest(std::move(request),
                [deliver](const Reply& reply)
                {
                    // An empty password would only make the chat ask again.
                    const VeskErrors code = Code(*reply, {"key"});
                    auto result = std::make_shared<GetChatPasswordServiceResponse>(code);
                    if (code != VeskErrors::NoError)
                        Log::Error("OnGetChatPassword: !success => {}",
                                   reply->IsOk() ? Errors::SERVER_ERROR : reply->Error);
                    else
                        result->Key = ReadText(reply->Value(), "key");
                    deliver(result);
                });
}

void VesknetServicesManager::SendRequest(std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb)
{
    if (!m_Script)
    {
        Log::Error("SendRequest: no component to run on");
        return;
    }
    m_Script->StartRoutine(SendRequestAsync(m_Life, std::move(request), std::move(cb)));
}

// Static, with parameters by value: the coroutine frame owns its copies, so nothing depends on the
// manager or the caller's variables while it is suspended.
Engine::Routine VesknetServicesManager::SendRequestAsync(std::weak_ptr<int> life,
                                                         std::shared_ptr<Http::HttpRequest> request, ReplyHandler cb)
{
    // The manager may be destroyed during this wait, so life is checked again before a handler
    // that holds its pointer can run.
    co_await Http::SendWithResends(request, life, ATTEMPTS, RETRY_WAITING, true);
    if (life.expired())
        co_return;
    OnSendRequest(request, cb);
}

void VesknetServicesManager::OnSendRequest(const std::shared_ptr<Http::HttpRequest>& request, const ReplyHandler& cb)
{
    Log::Warning("OnSendRequest: ok = {}", request->IsOk() ? "True" : "False");
    // Parsing comes before Dispose because it reads the request's response; the handlers then get
    // the parsed reply and not the request.
    auto reply = Http::HttpJsonResponse::Parse(request->Response() ? request->Response()->AsJson() : nullptr);
    request->Dispose();
    if (!request->IsOk())
    {
        Log::Error("OnSync: general problem, no network connection?");
        cb(reply);
        return;
    }
    if (!reply->IsOk())
    {
        Log::Error("{} => {}", request->Url(), reply->Error);
        if (reply->Error == Errors::PARSE_ERROR)
            return;
    }
    cb(reply);
}

} // namespace Game::Network::Vesknet
