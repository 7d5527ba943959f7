/*
 * Holds the process-wide back-end settings and checks the client check value and the addresses.
 */
#include "services/ServicesSettings.h"

#include <algorithm>
#include <string_view>

namespace Game::Network
{

namespace
{
ServicesSettings& Current()
{
    // Built on first use and shared by Get and Set. Set assigns into this same object, so a
    // reference obtained earlier from Get sees the new values.
    static ServicesSettings settings;
    return settings;
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a shorter text, which then simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}
} // namespace

const ServicesSettings& ServicesSettings::Get()
{
    return Current();
}

void ServicesSettings::Set(ServicesSettings settings)
{
    Current() = std::move(settings);
}

bool ServicesSettings::IsValidSumCheck(const std::string& value)
{
    return value.size() == 24 &&
           std::all_of(value.begin(), value.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

bool ServicesSettings::IsAllowedAddress(const std::string& url)
{
    // Any https host passes, but something must follow the 8 characters of the scheme. The
    // comparison is case-sensitive.
    if (StartsWith(url, "https://"))
        return url.size() > 8;
    if (!StartsWith(url, "http://"))
        return false;
    // Plain HTTP carries tokens in the clear: only to this machine.
    std::string_view rest = std::string_view(url).substr(7);
    std::string_view host;
    if (StartsWith(rest, "["))
    {
        const auto end = rest.find(']');
        if (end == std::string_view::npos)
            return false;
        // The brackets stay in the host, to match "[::1]" below.
        host = rest.substr(0, end + 1);
        rest = rest.substr(end + 1);
    }
    else
    {
        const auto end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    if (!rest.empty() && rest.front() != ':' && rest.front() != '/')
        return false;
    if (host == "localhost" || host == "[::1]")
        return true;
    if (!StartsWith(host, "127."))
        return false;
    // Only digits and dots may occur, so 127.example.com is refused at its first letter, and 127.1
    // for having one dot.
    int dots = 0;
    for (const char c : host)
    {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

} // namespace Game::Network
