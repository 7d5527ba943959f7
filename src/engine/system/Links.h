#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// Hands an address to the desktop (xdg-open), started directly with the address as its one argument: no shell
/// ever reads it. Only http, https and mailto addresses are opened.
class Links
{
public:
    static bool IsOpenable(std::string_view url);
    /// False with the reason when the address is refused or the opener could not be started. Does not wait.
    static bool Open(std::string_view url, std::string* error = nullptr);
    /// The program that opens addresses, looked up on PATH ("xdg-open" unless set).
    static void SetOpener(std::string program);
};

} // namespace Engine
