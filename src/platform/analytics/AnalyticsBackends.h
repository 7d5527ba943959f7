#pragma once

#include "gamedata/json/JsonValue.h"

#include <string>

namespace Game::Analytics
{

/// The analytics service: a session with events and an identified player. Results are never read.
class IAnalyticsSdk
{
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void Initialize(const std::string& projectToken, const std::string& appVersion) = 0;
    virtual void StartSession() = 0;
    virtual void TrackEvent(const std::string& name, const JsonValue& parameters) = 0;
    virtual void Identify(const std::string& playerId, const JsonValue& properties) = 0;
    virtual void UpdateProperties(const JsonValue& properties) = 0;
    virtual void SetSessionPaused(bool paused) = 0;
};

/// The engine's own analytics.
class IEngineAnalytics
{
public:
    virtual ~IEngineAnalytics() = default;
    virtual void CustomEvent(const std::string& name, const JsonValue& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

/// The install-attribution service; it only gets its set-up.
class IAttributionSdk
{
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Init(const std::string& developerKey, const std::string& callbackObject) = 0;
};

} // namespace Game::Analytics
