#pragma once

#include "foundation/util/VeskErrors.h"

#include <functional>
#include <string>

namespace RUI
{

struct BindConflict;

/// The game-services account as the settings window uses it: sign-in, sign-out, the leaderboard screen.
class IGameServices
{
public:
    virtual ~IGameServices() = default;
    virtual void Init() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual std::string GetUserId() const = 0;
    virtual void Logout() = 0;
    virtual void ShowLeaderboards() = 0;
};

/// What the settings window asks of the game beyond the windows' own host: the fight it may give up, the profile
/// reset and quit, and the services that come with the platform (log sending, analytics, the game-services
/// account and its binding on the back end, opening an address). Each service is optional: without it the button
/// does nothing.
class ISettingsHost
{
public:
    virtual ~ISettingsHost() = default;

    /// A boss fight or an arena battle is running.
    virtual bool CanGiveUp() const = 0;
    /// Ends the running fight as lost and given up.
    virtual void GiveUp() = 0;
    /// Deletes the save and quits.
    virtual void ResetProfile() = 0;
    virtual void Quit() = 0;

    /// Hands the device log to the log sender.
    virtual void SendLogs() {}
    virtual void SendAnalyticsEvent(const std::string& /*name*/) {}
    /// The privacy-policy and forum addresses ("http://host"); empty when unset, and then nothing opens.
    virtual std::string PrivacyPolicyAddress() const { return {}; }
    virtual std::string ForumAddress() const { return {}; }
    /// The community link of the game constants.
    virtual std::string CommunityAddress() const { return {}; }
    /// Opens an address in the browser.
    virtual void OpenAddress(const std::string& /*address*/) {}

    virtual IGameServices* GameServices() { return nullptr; }
    /// Binds the signed-in game-services account to this profile on the back end; done gets the outcome and, for
    /// BoundToAnotherAcc, the other account.
    virtual void BindGameServices(std::function<void(VeskErrors error, const BindConflict& conflict)> /*done*/) {}
    /// Removes the binding of the user id; done(true) once the back end confirmed.
    virtual void UnbindGameServices(const std::string& /*userId*/, std::function<void(bool unbound)> /*done*/) {}

    /// The host of the run, or null before the app set one.
    static ISettingsHost* Current();
    static void SetCurrent(ISettingsHost* host);
};

} // namespace RUI
