#pragma once

#include <string>

namespace Game::Network
{

/// Where the two back-ends are and how they know their client; filled by the app from its settings. Every
/// address is unset by default, and an unset one is never contacted.
struct ServicesSettings
{
    /// The default client check: 24 lower-case letters and underscores, the value the development server
    /// expects unless told otherwise.
    static constexpr const char* DEFAULT_SUM_CHECK = "orvandel_client_checksum";

    std::string m_GameApi;
    std::string m_GameAuth;
    std::string m_SocialApi;
    std::string m_SocialAuth;
    /// Sent as "x-sumcheck" with every POST.
    std::string m_SumCheck = DEFAULT_SUM_CHECK;

    static const ServicesSettings& Get();
    static void Set(ServicesSettings settings);
    /// True for 24 characters, each a lower-case letter or an underscore.
    static bool IsValidSumCheck(const std::string& value);
    /// True for an https address, or an http one whose host is the loopback (127.x.x.x, localhost, [::1]).
    static bool IsAllowedAddress(const std::string& url);
};

} // namespace Game::Network
