#pragma once

#include "platform/analytics/AnalyticsBackends.h"

#include <cstddef>
#include <memory>
#include <string>

namespace spdlog
{
class logger;
}

namespace Game::Analytics
{

/// All three analytics back-ends at once, kept on this machine: every call becomes one JSON line (back-end, call,
/// name, parameters in their order) in a file that rotates like the log. Tokens and keys are never written.
class LocalAnalyticsRecorder final : public IAnalyticsSdk, public IEngineAnalytics, public IAttributionSdk
{
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// Starts appending to path; a file that cannot be opened is logged once and every call is dropped.
    explicit LocalAnalyticsRecorder(const std::string& path, std::size_t maxBytes = 1 << 20, std::size_t files = 3);
    ~LocalAnalyticsRecorder() override;
    LocalAnalyticsRecorder(const LocalAnalyticsRecorder&) = delete;
    LocalAnalyticsRecorder& operator=(const LocalAnalyticsRecorder&) = delete;

    void Initialize(const std::string& projectToken, const std::string& appVersion) override;
    void StartSession() override;
    void TrackEvent(const std::string& name, const JsonValue& parameters) override;
    void Identify(const std::string& playerId, const JsonValue& properties) override;
    void UpdateProperties(const JsonValue& properties) override;
    void SetSessionPaused(bool paused) override;

    void CustomEvent(const std::string& name, const JsonValue& parameters) override;
    void SetUserId(const std::string& id) override;

    void SetDeveloperKey(const std::string& key) override;
    void SetAppId(const std::string& appId) override;
    void Init(const std::string& developerKey, const std::string& callbackObject) override;

private:
    void Write(const char* backEnd, const char* call, const std::string& name, const JsonValue* parameters);

    std::shared_ptr<spdlog::logger> m_File;
};

} // namespace Game::Analytics
