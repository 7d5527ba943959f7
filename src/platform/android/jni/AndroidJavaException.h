#pragma once

#include <stdexcept>
#include <string>

namespace AndroidNative
{

/// A Java exception that a call raised: its text and its Java stack trace. The exception is cleared before this
/// is thrown, so the next Java call works.
class AndroidJavaException : public std::runtime_error
{
public:
    AndroidJavaException(const std::string& message, std::string javaStackTrace)
        : std::runtime_error(message), mJavaStackTrace(std::move(javaStackTrace))
    {
    }

    /// The Java stack trace; the game's own part of the stack is in the log line that reports the error.
    const std::string& StackTrace() const { return mJavaStackTrace; }

private:
    std::string mJavaStackTrace;
};

} // namespace AndroidNative
