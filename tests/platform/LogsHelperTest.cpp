/*
 * Checks that log requests reach the given sender, and that a helper without one reports this a
 * single time.
 */
#include "platform/android/LogsHelper.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Game::Android::Native::ILogsSender;
using Game::Android::Native::LogsHelper;

struct CountingSender : ILogsSender
{
    void SendLogs() override { ++m_Sent; }
    int m_Sent = 0;
};

TEST(LogsHelper, HandsEveryRequestToTheSenderOrSaysOnceThatThereIsNone)
{
    CountingSender sender;
    LogsHelper helper(&sender);
    helper.SendLogs();
    helper.SendLogs();
    EXPECT_EQ(sender.m_Sent, 2);

    // Capturing starts before the helper exists, so a message from its constructor would count as
    // well.
    LogCapture log;
    LogsHelper missing(nullptr);
    missing.SendLogs();
    missing.SendLogs();
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "not available"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

} // namespace
