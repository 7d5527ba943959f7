#pragma once

#include "platform/gamecenter/ILeaderboardManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::GameCenter
{

class IGameServicesSdk;

/// The game-services facade every caller uses: a sign-in for binding the account and posting scores. Its one
/// instance is the platform's service when the availability check succeeds and a client is installed, else the
/// do-nothing Default. Three preference flags outlive the run: a sign-in was attempted, one succeeded, and the
/// back-end confirmed the binding (stored under the same key as the first, as it always was).
class GameCenter
{
public:
    /// The player's server authorisation code and game-services id, for the back-end's bind call.
    class TokenMeta
    {
    public:
        TokenMeta(std::string token, std::string id) : m_Token(std::move(token)), m_Id(std::move(id)) {}
        const std::string& Token() const { return m_Token; }
        const std::string& Id() const { return m_Id; }

    private:
        std::string m_Token;
        std::string m_Id;
    };
    /// none: not signed in.
    using TokenCallback = std::function<void(const std::optional<TokenMeta>&)>;

    static constexpr const char* PrefGCShown = "release_gc_shown";
    static constexpr const char* PrefGCSuccessShown = "releasegc_shown";
    static constexpr const char* PrefGCSuccessReg = "release_gc_shown";

    virtual ~GameCenter() = default;

    /// Made on first use: the platform's service when the availability check succeeds and a client was installed,
    /// else Default. Kept for the run.
    static GameCenter& Instance();
    /// The client the platform's service drives (tests; none on a desktop). Before the first Instance.
    static void InstallSdk(std::shared_ptr<IGameServicesSdk> sdk);
    /// The check that decides the instance; the platform's availability check unless a test replaces it.
    static void SetAvailabilityCheck(std::function<bool()> check);
    /// Forgets the instance, the client and a replaced check (tests).
    static void Reset();
    /// The start-up's last step: prepares the service and signs in again when the last sign-in succeeded. A
    /// player who never signed in, or whose last attempt failed after a sign-out, is not asked.
    static void StartUp();

    Social::ILeaderboardManager& GetLeaderboardManager() { return *m_LeaderboardManager; }

    static void Shown(bool shown);
    static void ShownWithSuccess(bool shown);
    static void RegisteredSuccessfully(bool registered);
    static bool WasShown();
    static bool WasShownWithSuccess();
    static bool WasRegisteredSuccessfully();
    bool IsBinded() const { return m_Binded; }
    void SetBinded(bool binded) { m_Binded = binded; }

    virtual GameCenter& Init() = 0;
    virtual GameCenter& SignIn() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Logout() = 0;
    /// Empty when not signed in.
    virtual std::string GetLogin() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual GameCenter& SignIn(std::function<void(bool success)> signResult) = 0;
    virtual void GetToken(TokenCallback callBack) = 0;
    virtual void SignOut() = 0;

protected:
    std::unique_ptr<Social::ILeaderboardManager> m_LeaderboardManager;

private:
    static inline std::unique_ptr<GameCenter> m_Instance;
    static inline bool m_Binded = false;
};

/// No game services: every sign-in fails, every token is none, the leaderboards do nothing.
class Default final : public GameCenter
{
public:
    Default();
    GameCenter& Init() override { return *this; }
    GameCenter& SignIn() override { return *this; }
    bool IsLoggedIn() const override { return false; }
    void Logout() override {}
    std::string GetLogin() const override { return {}; }
    std::string GetUserId() const override { return {}; }
    GameCenter& SignIn(std::function<void(bool)> signResult) override;
    void GetToken(TokenCallback callBack) override;
    void SignOut() override {}
};

class DefaultLeaderBoard final : public Social::ILeaderboardManager
{
public:
    void Sumbit(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void Increment(std::int64_t, const std::string&) override {}
    void Show(const std::string&) override {}
    void Show() override {}
};

} // namespace Game::GameCenter
