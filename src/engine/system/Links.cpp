/*
 * Filters addresses by scheme and characters, then starts a separate program to show the accepted
 * ones. Open runs IsOpenable itself, so callers need not do so first. The program name is shared
 * by all threads and guarded by a mutex, which both Open and SetOpener take.
 */
#include "engine/system/Links.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine
{

namespace
{
constexpr std::string_view SCHEMES[] = {"http://", "https://", "mailto:"};

std::mutex g_OpenerMutex;
std::string g_Opener = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length test must come first, as std::equal reads prefix.size() characters from text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}
} // namespace

bool Links::IsOpenable(std::string_view url)
{
    const bool known = std::any_of(std::begin(SCHEMES), std::end(SCHEMES),
                                   [url](std::string_view s) { return StartsWithNoCase(url, s); });
    if (!known)
        return false;
    // Control characters and spaces have no place in an address; an opener might read them as several.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool Links::Open(std::string_view url, std::string* error)
{
    if (!IsOpenable(url))
    {
        if (error)
            *error = fmt::format("refused to open \"{}\": only http, https and mailto addresses are opened", url);
        return false;
    }
    std::string program;
    {
        // Copied under the lock, so that the lock is not held during the spawn and SetOpener
        // cannot change the string in use.
        std::lock_guard lock(g_OpenerMutex);
        program = g_Opener;
    }
    // argv needs writable, null-terminated strings, and a string_view promises neither.
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message below is built from result and
    // not from errno.
    const int result = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0)
    {
        if (error)
            *error = fmt::format("cannot start {}: {}", program, std::strerror(result));
        return false;
    }
    // Reap the opener when it ends, without holding up the game.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    // Means that the opener started; whether it managed to show the address is not reported.
    return true;
}

void Links::SetOpener(std::string program)
{
    std::lock_guard lock(g_OpenerMutex);
    g_Opener = std::move(program);
}

} // namespace Engine
