#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

/// The three-level log: to standard error and, once opened, to a rotating file. Tests capture it.
class Log
{
public:
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    static void Write(LogLevel level, std::string_view message);

    /// Starts writing to path, rotating at maxBytes into a few numbered copies.
    static void OpenFile(const std::string& path, std::size_t maxBytes = 1 << 20, std::size_t files = 3);
    /// Stops writing to the file (its last lines are flushed).
    static void CloseFile();
    static void SetConsole(bool enabled);
    /// Every line also goes to this sink until it is replaced or cleared (tests).
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
};

} // namespace Engine
