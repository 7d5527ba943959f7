#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

/// The four back-end endpoints.
enum class Endpoint
{
    GameApi,
    GameAuth,
    SocialApi,
    SocialAuth,
};

/// Both back ends in memory, for development and tests: it checks the client check header and each signature
/// over the bytes received, answers a repeated request id with its first reply, applies change journals to the
/// stored profile, and answers a token it no longer knows with "wrong_credentials". Thread-safe.
class DevBackEnd
{
public:
    struct Answer
    {
        int status = 200;
        std::string body;
    };

    explicit DevBackEnd(std::string sumCheck);
    ~DevBackEnd();
    DevBackEnd(const DevBackEnd&) = delete;
    DevBackEnd& operator=(const DevBackEnd&) = delete;

    /// One POST: its body as received and the two headers that matter.
    Answer Handle(Endpoint endpoint, const std::string& body, const std::string& sumCheck,
                  const std::string& signature);

    // For tests and the program's options.
    /// Every access token becomes stale.
    void ForgetTokens();
    /// While set, "auth" refuses every key.
    void RejectKeys(bool reject);
    /// The next replies to the command (of either back end) arrive cut off before their end.
    void Malform(const std::string& command, int replies);
    /// Every reply from now on, a repeated request's too, passes through filter on its way out (given the command
    /// and the reply text); the reply kept for a repeat stays the true one. An empty filter sends them as they are.
    using ReplyFilter = std::function<std::string(const std::string& command, std::string reply)>;
    void FilterReplies(ReplyFilter filter);
    /// Every account key, access token and password the back ends handed out or hold.
    std::vector<std::string> Secrets() const;
    /// A promo code (matched in lower case) and its "products" array as JSON text; expired codes answer so.
    void AddCode(const std::string& code, const std::string& productsJson, bool expired = false);
    /// A social account that can sign in with this password.
    void AddSocialAccount(const std::string& email, const std::string& password);
    /// Called with the social id and chat password of every social account made from now on, under the back
    /// end's lock, so that a chat server can know the account before the game first logs in with it.
    using SocialAccountMade = std::function<void(const std::string& id, const std::string& chatPassword)>;
    void OnSocialAccountMade(SocialAccountMade made);
    /// The password of a social account, as its welcome mail would tell it.
    std::optional<std::string> SocialPassword(const std::string& email) const;
    /// The stored profile of an account as JSON text; none for an unknown one.
    std::optional<std::string> Profile(const std::string& login) const;
    /// Replaces an account's profile (a conflict's other account, for instance).
    void SetProfile(const std::string& login, const std::string& profileJson);
    /// The journals an account sent, in order, as JSON text.
    std::vector<std::string> Journals(const std::string& login) const;
    /// The commands received, in order, as "endpoint command" (auth requests included).
    std::vector<std::string> Commands() const;
    std::vector<std::string> Logins() const;
    /// The inviter an account registered with; empty when none.
    std::string Inviter(const std::string& login) const;
    /// Binds an outside account to a game account directly.
    void Bind(const std::string& network, const std::string& networkId, const std::string& login);
    /// The login an outside account is bound to; empty when none.
    std::string BoundTo(const std::string& network, const std::string& networkId) const;
    /// Marks every player invited by `login` as having completed the referral step (1-based).
    void CompleteReferralStep(const std::string& login, int step);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace DevServer
