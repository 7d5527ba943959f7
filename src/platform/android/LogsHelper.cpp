/*
 * Passes each request straight to the sender given at construction, which this class does not own.
 */
#include "platform/android/LogsHelper.h"

#include "engine/core/Log.h"

#include <utility>

namespace Game::Android::Native
{

void LogsHelper::SendLogs()
{
    if (m_Logger)
    {
        m_Logger->SendLogs();
        return;
    }
    // The exchange returns the old flag while setting it, so only the first call logs.
    if (!std::exchange(m_ToldMissing, true))
        Engine::Log::Info("Log sending: not available on this platform");
}

} // namespace Game::Android::Native
