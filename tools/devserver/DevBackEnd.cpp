/*
 * Answers game and social requests from memory. Handle checks the client header and the envelope,
 * logs the command, and either repeats the stored reply of a known request id or passes the data
 * to the State method for the endpoint and wraps its Result. GameAuth and SocialAuth trade a key
 * or password for a token, which then keys the HMAC that signs later commands. The other public
 * methods let a test prepare or inspect the same State. Handle and these methods take one mutex,
 * which the State methods expect to be held already.
 */
#include "DevBackEnd.h"

#include "ProfileJournal.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"
#include "gamedata/json/JsonValue.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace DevServer
{

namespace
{
using Game::JsonValue;

// A game account, stored in State::accounts under its login. The key is lasting and is traded for
// a token in GameAuth. The token is empty until the first auth and again after ForgetTokens, and
// signed commands fail while it is.
struct Account
{
    std::string key;
    std::string token;
    std::string inviter;
    JsonValue profile = JsonValue::object();
    std::vector<std::string> journals;
    // Lower-case codes this account has redeemed; the set is per account, so one code works once
    // for each of them.
    std::set<std::string> codes;
    /// Per referral step: the invited players who completed it and the claims redeemed.
    std::map<int, int> redeemed;
    // Holds logins in a set, so a player who completes the same step twice still counts once.
    std::map<int, std::set<std::string>> completed;
};

// SocialAuth compares the password and renews the token; the token signs getChatPassword and
// proves ownership in bindNetwork. The chat password stays the same across sign-ins.
struct SocialAccount
{
    std::string id;
    std::string email;
    std::string password;
    std::string token;
    std::string chatPassword;
};

struct Code
{
    JsonValue products;
    bool expired = false;
};

// Two hex digits per random byte, so 16 bytes give 32 characters.
std::string RandomText(std::size_t bytes)
{
    return Engine::Crypto::ToHex(Engine::Crypto::SecureRandomBytes(bytes));
}

// A missing member and one that is not a string both read as empty text, so the handlers need no
// type checks of their own before a lookup or comparison.
std::string Text(const JsonValue& data, const char* name)
{
    const auto it = data.find(name);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Changes A to Z only, whatever the locale, and leaves the bytes of UTF-8 letters alone. E-mails
// and promo codes are stored under this form, so a lookup must pass through it too.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The first word of each entry in Commands(), so tests that compare those entries depend on these
// names.
const char* EndpointName(Endpoint endpoint)
{
    switch (endpoint)
    {
    case Endpoint::GameApi:
        return "game";
    case Endpoint::GameAuth:
        return "game-auth";
    case Endpoint::SocialApi:
        return "social";
    case Endpoint::SocialAuth:
        return "social-auth";
    }
    return "";
}

/// The general block of a save document; an empty object when it has none.
JsonValue GeneralOf(const JsonValue& profile)
{
    // Each level is checked before it is indexed, because operator[] on a const document must not
    // be given a missing key. Callers can therefore use contains() and value() on the result
    // whatever profile was stored.
    if (!profile.is_object() || !profile.contains("playerInfoData") || !profile["playerInfoData"].is_object())
        return JsonValue::object();
    const JsonValue& player = profile["playerInfoData"];
    return player.contains("general") && player["general"].is_object() ? player["general"] : JsonValue::object();
}

/// What one command produced: an ok value, or an error text with an optional value.
struct Result
{
    // Empty means success: Handle derives the reply's status from this alone, so a failure must
    // carry a text.
    std::string error;
    JsonValue value = JsonValue::object();

    static Result Ok(JsonValue value) { return {"", std::move(value)}; }
    // Without an explicit value the reply carries "value": null, where a success carries what the
    // command returned.
    static Result Fail(std::string error, JsonValue value = nullptr) { return {std::move(error), std::move(value)}; }
};
} // namespace

struct DevBackEnd::State
{
    std::string sumCheck;
    // Not recursive. Public methods lock it once and State methods never do, so code that runs
    // under it must not call back into a public method.
    mutable std::mutex mutex;
    // Map nodes stay in place when others are inserted, and no account is ever erased, so the
    // pointers from FindAccount stay valid.
    std::map<std::string, Account> accounts;
    std::map<std::string, SocialAccount> social; ///< by lower-case e-mail
    std::map<std::string, std::string> bindings; ///< "network/networkId" to login
    std::map<std::string, Code> codes;
    // One map for all four endpoints, so a request id must be unique across them. Entries are kept
    // for the lifetime of the back end.
    std::map<std::string, std::string> replies; ///< request id to its first reply
    std::vector<std::string> commands;
    // Read by GameAuth, which then answers as it does for a wrong key.
    bool rejectKeys = false;
    int nextLogin = 1;
    std::map<std::string, int> malformed; ///< by command: how many of its next replies arrive cut off
    // Runs while the mutex is held, so a filter that calls a public method of the back end would
    // deadlock.
    DevBackEnd::ReplyFilter filter;
    /// Every key, token and password handed out, for the tests that look for them where they must not be.
    std::vector<std::string> issued;
    DevBackEnd::SocialAccountMade socialAccountMade;

    // Every generated key, token and password should come from here rather than from RandomText,
    // or Secrets() would miss it. Replaced tokens stay in the list too.
    std::string NewSecret(std::size_t bytes)
    {
        issued.push_back(RandomText(bytes));
        return issued.back();
    }

    Account* FindAccount(const std::string& login)
    {
        const auto it = accounts.find(login);
        return it == accounts.end() ? nullptr : &it->second;
    }
    // The map is keyed by e-mail, so finding an id means walking all accounts.
    SocialAccount* FindSocialById(const std::string& id)
    {
        for (auto& [email, account] : social)
            if (account.id == id)
                return &account;
        return nullptr;
    }
    // Expects the e-mail in lower case already, as both callers pass it, because it becomes the
    // map key.
    SocialAccount& NewSocial(const std::string& email, std::string password)
    {
        SocialAccount& account = social[email];
        // The line above has inserted the entry before the size is read, so the first account is
        // vn1, not vn0.
        account.id = "vn" + std::to_string(social.size());
        account.email = email;
        account.password = std::move(password);
        account.token = NewSecret(16);
        account.chatPassword = NewSecret(8);
        // Called last, once the id and chat password are set. It runs under the mutex, so the
        // callback must not use the back end.
        if (socialAccountMade)
            socialAccountMade(account.id, account.chatPassword);
        return account;
    }
    // Bind and BoundTo build the same "network/networkId" text by hand, for example email/vn1; a
    // change of format must be made in all three.
    static std::string BindingKey(const JsonValue& data)
    {
        return Text(data, "network") + "/" + Text(data, "networkId");
    }

    /// The summary a bind conflict shows of the other account; its level as players see it.
    static JsonValue Summary(const std::string& login, const Account& account)
    {
        const JsonValue general = GeneralOf(account.profile);
        const auto number = [&general](const char* name)
        { return general.contains(name) ? general[name] : JsonValue(0); };
        // The stored level counts from zero and is sent as text one higher: 4 becomes "5". A
        // missing level reads as 0 and gives "1", and so does one that is not an integer.
        const JsonValue level = number("level");
        return JsonValue{
            {"id", login},
            {"level", std::to_string(level.is_number_integer() ? level.get<long long>() + 1 : 1)},
            {"resourcesCount", general.contains("resourcesCount") ? general["resourcesCount"] : JsonValue::array()},
            {"time_upt", number("time_upt")}};
    }

    Result GameApi(const std::string& command, const JsonValue& data, const std::string& body,
                   const std::string& signature);
    Result GameAuth(const JsonValue& data);
    Result SocialApi(const std::string& command, const JsonValue& data, const std::string& signature,
                     const std::string& body);
    Result SocialAuth(const JsonValue& data);
    Result Signed(const std::string& command, Account& account, const std::string& login, const JsonValue& data);
};

DevBackEnd::DevBackEnd(std::string sumCheck) : m_State(std::make_unique<State>())
{
    m_State->sumCheck = std::move(sumCheck);
    // AddCode takes the mutex and writes to State, so it can run only after State exists.
    AddCode("welcome", R"([{"resourceType": "Gems", "resourceAmount": 100}])");
}

// Defined here because State is incomplete in the header, and unique_ptr needs the full type to
// delete it.
DevBackEnd::~DevBackEnd() = default;

DevBackEnd::Answer DevBackEnd::Handle(Endpoint endpoint, const std::string& body, const std::string& sumCheck,
                                      const std::string& signature)
{
    // Held for the whole request, so commands run one at a time and a handler sees no half-made
    // change from another.
    std::lock_guard lock(m_State->mutex);
    // Not our client: answered as a gateway would, with no envelope.
    if (sumCheck != m_State->sumCheck)
        return {403, "unknown client"};
    JsonValue envelope;
    try
    {
        envelope = JsonValue::parse(body);
    }
    catch (const std::exception&)
    {
        return {400, "not JSON"};
    }
    // The handlers call find() and contains() on data and rely on it being an object.
    if (!envelope.is_object() || !envelope.contains("data") || !envelope["data"].is_object())
        return {400, "no envelope"};
    const std::string command = Text(envelope, "command");
    const std::string reqId = Text(envelope, "reqId");
    // Logged before the repeat check, so a request sent twice appears twice in Commands() although
    // it runs once.
    m_State->commands.push_back(std::string(EndpointName(endpoint)) + " " + command);
    // A repeat ends here without running the command again: a redeemCode resent after a lost reply
    // gets its products, not "already_redeemed". An empty id never matches, so such requests run
    // every time.
    if (const auto it = m_State->replies.find(reqId); !reqId.empty() && it != m_State->replies.end())
        return {200, m_State->filter ? m_State->filter(command, it->second) : it->second};

    const JsonValue& data = envelope["data"];
    Result result;
    switch (endpoint)
    {
    case Endpoint::GameApi:
        result = m_State->GameApi(command, data, body, signature);
        break;
    case Endpoint::GameAuth:
        result = command == "auth" ? m_State->GameAuth(data) : Result::Fail("server_error");
        break;
    case Endpoint::SocialApi:
        result = m_State->SocialApi(command, data, signature, body);
        break;
    case Endpoint::SocialAuth:
        result = command == "auth" ? m_State->SocialAuth(data) : Result::Fail("server_error");
        break;
    }
    // The request id is echoed, so a reply can be matched to its request.
    JsonValue reply = {{"status", result.error.empty() ? "ok" : "error"}, {"reqId", reqId}};
    if (!result.error.empty())
        reply["error"] = result.error;
    reply["value"] = result.value;
    // Kept in its whole and unfiltered form. When the reply below is cut off, a retry with the
    // same id gets the full text from the map.
    std::string text = reply.dump();
    // A rejected signature is no answer to the request itself: the client resends it with a new token.
    if (result.error != "wrong_credentials" && !reqId.empty())
        m_State->replies[reqId] = text;
    // operator[] creates a zero entry for a command Malform never named, and zero means no cut.
    if (int& cut = m_State->malformed[command]; cut > 0)
    {
        // Cut off as a dropped connection leaves it: every member, without the last closing marks.
        --cut;
        // The envelope always holds status, reqId and value, so the text is far longer than three
        // characters and the subtraction cannot wrap.
        return {200, text.substr(0, text.size() - 3)};
    }
    if (m_State->filter)
        text = m_State->filter(command, std::move(text));
    return {200, text};
}

// An unknown login, a wrong key and RejectKeys all give the same error. Success replaces the
// token, so signatures made with the previous one fail from then on.
Result DevBackEnd::State::GameAuth(const JsonValue& data)
{
    Account* account = FindAccount(Text(data, "id"));
    if (rejectKeys || !account || account->key != Text(data, "key"))
        return Result::Fail("wrong_credentials");
    account->token = NewSecret(16);
    return Result::Ok({{"token", account->token}});
}

Result DevBackEnd::State::GameApi(const std::string& command, const JsonValue& data, const std::string& body,
                                  const std::string& signature)
{
    // Registration and loadAcc come before the signature check, because a client that is still
    // obtaining its login and key has no token to sign with.
    if (command == "registration")
    {
        // Logins run ov1, ov2 and so on. The reply holds the key but no token; the client gets
        // that from a separate auth request.
        const std::string login = "ov" + std::to_string(nextLogin++);
        Account& account = accounts[login];
        account.key = NewSecret(16);
        account.inviter = Text(data, "inviter");
        return Result::Ok({{"id", login}, {"key", account.key}});
    }
    if (command == "loadAcc")
    {
        const auto bound = bindings.find(BindingKey(data));
        const std::string login = Text(data, "id");
        Account* account = FindAccount(login);
        // The outside account must be bound to exactly the login asked for. An unbound network,
        // another login and an unknown account share one error.
        if (bound == bindings.end() || bound->second != login || !account)
            return Result::Fail("wrong_account");
        JsonValue value = {{"ovInfo", {{"login", login}, {"key", account->key}, {"profile", account->profile}}}};
        return Result::Ok(std::move(value));
    }
    const std::string login = Text(data, "id");
    Account* account = FindAccount(login);
    // The signature is the hex HMAC-SHA1 of the body as received. The parsed document must not be
    // dumped and signed instead, since other spacing or member order would change the result. An
    // account without a token fails whatever signature comes with it.
    if (!account || account->token.empty() ||
        signature != Engine::Crypto::ToHex(Engine::Crypto::HmacSha1(account->token, body)))
        return Result::Fail("wrong_credentials");
    return Signed(command, *account, login, data);
}

// Runs the commands that need a signature; GameApi has already checked it and found the account. A
// name that matches no branch ends in "server_error".
Result DevBackEnd::State::Signed(const std::string& command, Account& account, const std::string& login,
                                 const JsonValue& data)
{
    if (command == "syncAcc")
    {
        // A full sync replaces the whole profile, so anything but an object is refused before the
        // stored one is touched.
        if (!data.contains("profile") || !data["profile"].is_object())
            return Result::Fail("server_error");
        account.profile = data["profile"];
        return Result::Ok(JsonValue::object());
    }
    if (command == "syncAccDelta")
    {
        // A request without a profile is recorded as null rather than refused. The journal is
        // stored as it arrived, before it is applied.
        const JsonValue journal = data.contains("profile") ? data["profile"] : JsonValue();
        account.journals.push_back(journal.dump());
        ApplyJournal(account.profile, journal);
        // The version is the number of journals received so far: the first delta answers 1, the
        // second 2. A full syncAcc does not reset it.
        return Result::Ok({{"version", static_cast<long long>(account.journals.size())}});
    }
    if (command == "checkAcc")
    {
        // The client never advances the context, so the server keeps the one it was given.
        const JsonValue context = GeneralOf(account.profile).value("context", JsonValue(0));
        // A context that is missing or not an integer is reported as 0.
        const long long ctx = context.is_number_integer() ? context.get<long long>() : 0LL;
        return Result::Ok({{"context", ctx}});
    }
    if (command == "redeemCode")
    {
        const std::string code = Lower(Text(data, "code"));
        const auto it = codes.find(code);
        if (it == codes.end())
            return Result::Fail("invalid_code");
        // Checked before the code is marked as used, so an expired code does not land in the
        // account's set.
        if (it->second.expired)
            return Result::Fail("code_expired");
        // insert() both tests and records: its second member is false when the code was there
        // already.
        if (!account.codes.insert(code).second)
            return Result::Fail("already_redeemed");
        return Result::Ok({{"products", it->second.products}});
    }
    // Both commands point an outside account at this login and differ when another login holds it:
    // bindNetwork refuses, resolveNetwork takes it over. With email/vn1 bound to ov1, a
    // bindNetwork from ov2 fails, while a resolveNetwork from ov2 moves the binding to ov2.
    if (command == "bindNetwork" || command == "resolveNetwork")
    {
        const std::string network = Text(data, "network");
        if (network == "email")
        {
            // For the network "email" the networkId is the social id, such as vn1, not the
            // address. The proof for bindNetwork is the hex HMAC-SHA1 of that id, keyed with the
            // social token.
            SocialAccount* social = FindSocialById(Text(data, "networkId"));
            const std::string proof = command == "bindNetwork" ? Text(data, "secret") : std::string();
            // A bad proof is no stale token: answered so that the client does not sign in again.
            if (!social || (command == "bindNetwork" &&
                            proof != Engine::Crypto::ToHex(Engine::Crypto::HmacSha1(social->token, social->id))))
                return Result::Fail("wrong_account");
        }
        const std::string key = BindingKey(data);
        const auto bound = bindings.find(key);
        // Binding again to the login that already holds it is no conflict and succeeds.
        if (command == "bindNetwork" && bound != bindings.end() && bound->second != login)
        {
            // Bind() stores any login without looking it up, so the holder may have no account;
            // the conflict then carries null instead of a summary.
            const Account* other = FindAccount(bound->second);
            return Result::Fail("bound_to_another_acc", other ? Summary(bound->second, *other) : JsonValue());
        }
        bindings[key] = login;
        JsonValue value = JsonValue::object();
        // Resolving also hands over the current social credentials, with the token as it stands,
        // so other users of that token are not signed out.
        if (command == "resolveNetwork" && network == "email")
            if (const SocialAccount* social = FindSocialById(Text(data, "networkId")))
                value["vesknetInfo"] = {{"token", social->token},
                                        {"chatPassword", social->chatPassword},
                                        {"email", social->email},
                                        {"vesknetId", social->id}};
        return Result::Ok(std::move(value));
    }
    if (command == "unbindNetwork")
    {
        const auto bound = bindings.find(BindingKey(data));
        // Only the login that holds a binding can remove it; an absent binding gives the same
        // error.
        if (bound == bindings.end() || bound->second != login)
            return Result::Fail("wrong_account");
        bindings.erase(bound);
        return Result::Ok(JsonValue::object());
    }
    // The same ovInfo shape as loadAcc, but for the signed-in account and without a binding.
    if (command == "reloadAcc")
        return Result::Ok({{"ovInfo", {{"login", login}, {"key", account.key}, {"profile", account.profile}}}});
    if (command == "getReferrals")
    {
        // The highest step found in either map sets the length of both lists, so steps without any
        // progress in between still get an entry.
        int steps = 0;
        for (const auto& [step, players] : account.completed)
            steps = std::max(steps, step);
        for (const auto& [step, count] : account.redeemed)
            steps = std::max(steps, step);
        JsonValue stepsValue = JsonValue::array();
        for (int step = 1; step <= steps; ++step)
        {
            const int done = static_cast<int>(account.completed[step].size());
            const int redeemed = account.redeemed[step];
            // The second number is the claims still open, the fourth those redeemed: three players
            // done and one claim redeemed give 0, 2, 0, 1.
            stepsValue.push_back({0, std::max(0, done - redeemed), 0, redeemed});
        }
        // Covers every account that registered with this login as inviter, also those with no step
        // done. Each gets one 1 or 0 per step, in map order, where ov10 comes before ov2.
        JsonValue players = JsonValue::array();
        for (const auto& [other, invited] : accounts)
            if (invited.inviter == login)
            {
                JsonValue s = JsonValue::array();
                for (int step = 1; step <= steps; ++step)
                    s.push_back(account.completed[step].count(other) ? 1 : 0);
                players.push_back({{"s", s}});
            }
        return Result::Ok({{"steps", stepsValue}, {"players", players}});
    }
    if (command == "redeemReferralReward")
    {
        // A request without a step reads as step 0, while steps are counted from 1.
        const int step = data.value("step", 0);
        const int done = static_cast<int>(account.completed[step].size());
        // Each player who completed the step is worth one claim. With two done and two redeemed
        // nothing is left, and the claim fails without changing the count.
        if (done - account.redeemed[step] <= 0)
            return Result::Fail("already_redeemed");
        ++account.redeemed[step];
        return Result::Ok(JsonValue::object());
    }
    return Result::Fail("server_error");
}

Result DevBackEnd::State::SocialApi(const std::string& command, const JsonValue& data, const std::string& signature,
                                    const std::string& body)
{
    if (command == "registration")
    {
        const std::string email = Lower(Text(data, "email"));
        if (email.find('@') == std::string::npos)
            return Result::Fail("invalid_email");
        // The error carries the id of the existing account, so the client learns which one holds
        // the address.
        if (const auto it = social.find(email); it != social.end())
            return Result::Fail("duplicate_record", {{"id", it->second.id}});
        // The password is made up here and left out of the reply; SocialPassword() is the way to
        // read it.
        const SocialAccount& account = NewSocial(email, NewSecret(6));
        return Result::Ok({{"id", account.id},
                           {"token", account.token},
                           {"chatPassword", account.chatPassword},
                           {"email", account.email}});
    }
    // Signed like the game commands, but with the social token, and "id" is the social id. The
    // chat password is returned under the name "key".
    if (command == "getChatPassword")
    {
        const SocialAccount* account = FindSocialById(Text(data, "id"));
        if (!account || signature != Engine::Crypto::ToHex(Engine::Crypto::HmacSha1(account->token, body)))
            return Result::Fail("wrong_credentials");
        return Result::Ok({{"key", account->chatPassword}});
    }
    return Result::Fail("server_error");
}

// Here "id" is the e-mail the map is keyed by and "key" is the password, unlike getChatPassword,
// where "id" is the vn id. The reply tells the client its social id.
Result DevBackEnd::State::SocialAuth(const JsonValue& data)
{
    const auto it = social.find(Text(data, "id"));
    if (it == social.end() || it->second.password != Text(data, "key"))
        return Result::Fail("wrong_credentials");
    // Signatures and bind proofs made with the previous token stop matching.
    it->second.token = NewSecret(16);
    return Result::Ok(
        {{"token", it->second.token}, {"vesknetId", it->second.id}, {"chatPassword", it->second.chatPassword}});
}

// Signed game commands then fail with "wrong_credentials" until the account's next auth brings a
// new token; the keys remain valid.
void DevBackEnd::ForgetTokens()
{
    std::lock_guard lock(m_State->mutex);
    for (auto& [login, account] : m_State->accounts)
        account.token.clear();
}

void DevBackEnd::RejectKeys(bool reject)
{
    std::lock_guard lock(m_State->mutex);
    m_State->rejectKeys = reject;
}

// Text that is not valid JSON throws. Adding a known code replaces its products, but accounts that
// redeemed it stay marked.
void DevBackEnd::AddCode(const std::string& code, const std::string& productsJson, bool expired)
{
    std::lock_guard lock(m_State->mutex);
    m_State->codes[Lower(code)] = Code{JsonValue::parse(productsJson), expired};
}

// Sets the count rather than adding to it, so 0 ends the cutting. Only the command name counts:
// "registration" and "auth" each exist on both back ends.
void DevBackEnd::Malform(const std::string& command, int replies)
{
    std::lock_guard lock(m_State->mutex);
    m_State->malformed[command] = replies;
}

void DevBackEnd::FilterReplies(ReplyFilter filter)
{
    std::lock_guard lock(m_State->mutex);
    m_State->filter = std::move(filter);
}

std::vector<std::string> DevBackEnd::Secrets() const
{
    std::lock_guard lock(m_State->mutex);
    std::vector<std::string> all = m_State->issued;
    // Passwords given to AddSocialAccount were never issued by NewSecret, so they are added here.
    // Generated ones are in both lists and appear twice.
    for (const auto& [email, account] : m_State->social)
        all.push_back(account.password);
    return all;
}

void DevBackEnd::AddSocialAccount(const std::string& email, const std::string& password)
{
    std::lock_guard lock(m_State->mutex);
    m_State->NewSocial(Lower(email), password);
}

void DevBackEnd::OnSocialAccountMade(SocialAccountMade made)
{
    std::lock_guard lock(m_State->mutex);
    m_State->socialAccountMade = std::move(made);
}

std::optional<std::string> DevBackEnd::SocialPassword(const std::string& email) const
{
    std::lock_guard lock(m_State->mutex);
    const auto it = m_State->social.find(Lower(email));
    return it == m_State->social.end() ? std::nullopt : std::optional(it->second.password);
}

// An unknown login gives nullopt, while an account that has not synced yet gives an empty object.
std::optional<std::string> DevBackEnd::Profile(const std::string& login) const
{
    std::lock_guard lock(m_State->mutex);
    const Account* account = m_State->FindAccount(login);
    return account ? std::optional(account->profile.dump()) : std::nullopt;
}

void DevBackEnd::SetProfile(const std::string& login, const std::string& profileJson)
{
    std::lock_guard lock(m_State->mutex);
    // Creates the account when the login is unknown. The key is made only if there is none, so an
    // existing client can still sign in.
    Account& account = m_State->accounts[login];
    if (account.key.empty())
        account.key = m_State->NewSecret(16);
    account.profile = JsonValue::parse(profileJson);
}

std::vector<std::string> DevBackEnd::Journals(const std::string& login) const
{
    std::lock_guard lock(m_State->mutex);
    const Account* account = m_State->FindAccount(login);
    return account ? account->journals : std::vector<std::string>();
}

std::vector<std::string> DevBackEnd::Commands() const
{
    std::lock_guard lock(m_State->mutex);
    return m_State->commands;
}

std::vector<std::string> DevBackEnd::Logins() const
{
    std::lock_guard lock(m_State->mutex);
    std::vector<std::string> logins;
    for (const auto& [login, account] : m_State->accounts)
        logins.push_back(login);
    return logins;
}

std::string DevBackEnd::Inviter(const std::string& login) const
{
    std::lock_guard lock(m_State->mutex);
    const Account* account = m_State->FindAccount(login);
    return account ? account->inviter : std::string();
}

// Overwrites an existing binding without the conflict check or proof that bindNetwork applies.
void DevBackEnd::Bind(const std::string& network, const std::string& networkId, const std::string& login)
{
    std::lock_guard lock(m_State->mutex);
    m_State->bindings[network + "/" + networkId] = login;
}

std::string DevBackEnd::BoundTo(const std::string& network, const std::string& networkId) const
{
    std::lock_guard lock(m_State->mutex);
    const auto it = m_State->bindings.find(network + "/" + networkId);
    return it == m_State->bindings.end() ? std::string() : it->second;
}

void DevBackEnd::CompleteReferralStep(const std::string& login, int step)
{
    std::lock_guard lock(m_State->mutex);
    Account* account = m_State->FindAccount(login);
    if (!account)
        return;
    // Only players registered by now are marked; one who joins later needs another call. An
    // unknown login is ignored.
    for (const auto& [other, invited] : m_State->accounts)
        if (invited.inviter == login)
            account->completed[step].insert(other);
}

} // namespace DevServer
