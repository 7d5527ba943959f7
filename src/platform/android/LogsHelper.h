#pragma once

namespace Game::Android::Native
{

/// The log-sending plugin: collects the game's logs for the player to pass on.
class ILogsSender
{
public:
    virtual ~ILogsSender() = default;
    virtual void SendLogs() = 0;
};

/// The settings window's Send Logs: hands the logs to the plugin. Without one it says so once and does nothing,
/// so the window never sees an error from a platform that has no log sender.
class LogsHelper
{
public:
    explicit LogsHelper(ILogsSender* sender) : m_Logger(sender) {}

    void SendLogs();

private:
    ILogsSender* m_Logger;
    bool m_ToldMissing = false;
};

} // namespace Game::Android::Native
