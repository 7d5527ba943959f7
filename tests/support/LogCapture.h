/*
 * Redirects the engine's log into a vector for the length of a scope, so a test can read or count
 * the lines written meanwhile.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Collects every log line while it lives (and keeps the console quiet).
class LogCapture
{
public:
    struct Line
    {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture()
    {
        Engine::Log::SetConsole(false);
        Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view text) {
                // The text is copied because a string_view does not own its characters, and the
                // line is kept after the call.
                m_Lines.push_back({level, std::string(text)});
            });
    }
    ~LogCapture()
    {
        // The sink captures this, so it has to go before the object does.
        Engine::Log::SetSink(nullptr);
        Engine::Log::SetConsole(true);
    }
    // A copy's destructor would remove the sink while the first object still collects.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }
    /// Lines at this level that contain the text.
    int Count(Engine::LogLevel level, std::string_view text = {}) const
    {
        // With the default empty text, find returns 0 for each line, so the level alone decides.
        int n = 0;
        for (const Line& line : m_Lines)
            n += line.level == level && line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    void Clear() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
};
