/*
 * Turns analytics calls into JSON lines in a local file. Each override passes Write a back-end
 * label, its own method name and one string, plus its JSON parameters if it has them; Write builds
 * the object and hands it to the logger made in the constructor. That logger is the only state,
 * and while it is null Write returns at once, so no override needs a check of its own.
 */
#include "platform/analytics/LocalAnalyticsRecorder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Game::Analytics
{
namespace
{
constexpr const char* SDK = "analytics";
constexpr const char* ENGINE = "engine";
constexpr const char* ATTRIBUTION = "attribution";
} // namespace

LocalAnalyticsRecorder::LocalAnalyticsRecorder(const std::string& path, std::size_t maxBytes, std::size_t files)
{
    try
    {
        // A maxBytes of 100 is raised to 1024 and a files count of 0 to 1. The defaults give
        // 1048576 bytes per file, with up to three older files beside the current one.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, std::max<std::size_t>(maxBytes, 1024),
                                                                           std::max<std::size_t>(files, 1));
        // Prints the bare message without time or level, so each line parses as JSON by itself.
        sink->set_pattern("%v");
        // Built directly instead of through spdlog's factory functions, so the logger is not in
        // the global registry and its name cannot clash there.
        m_File = std::make_shared<spdlog::logger>("analytics", std::move(sink));
        m_File->set_level(spdlog::level::info);
        // Write logs at exactly this level, so each line is flushed as it is written.
        m_File->flush_on(spdlog::level::info);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Warning("Analytics: cannot write {}: {}", path, e.what());
    }
}

LocalAnalyticsRecorder::~LocalAnalyticsRecorder() = default;

void LocalAnalyticsRecorder::Write(const char* backEnd, const char* call, const std::string& name,
                                   const JsonValue* parameters)
{
    if (!m_File)
        return;
    JsonValue line = JsonValue::object();
    line["backend"] = backEnd;
    line["call"] = call;
    line["name"] = name;
    // A call without parameters still gets an empty object, so every line has the same four keys.
    line["parameters"] = parameters ? *parameters : JsonValue::object();
    // Replacement keeps a line of broken text readable instead of throwing mid-call.
    m_File->info(line.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

// The token only identifies the project to the service, which is not contacted here: it stays out of the file.
void LocalAnalyticsRecorder::Initialize(const std::string&, const std::string& appVersion)
{
    Write(SDK, "Initialize", appVersion, nullptr);
}

void LocalAnalyticsRecorder::StartSession()
{
    Write(SDK, "StartSession", {}, nullptr);
}

void LocalAnalyticsRecorder::TrackEvent(const std::string& name, const JsonValue& parameters)
{
    Write(SDK, "TrackEvent", name, &parameters);
}

void LocalAnalyticsRecorder::Identify(const std::string& playerId, const JsonValue& properties)
{
    Write(SDK, "Identify", playerId, &properties);
}

void LocalAnalyticsRecorder::UpdateProperties(const JsonValue& properties)
{
    Write(SDK, "UpdateProperties", {}, &properties);
}

void LocalAnalyticsRecorder::SetSessionPaused(bool paused)
{
    // The nested braces make an object such as {"paused":true}, not an array.
    const JsonValue parameters = {{"paused", paused}};
    Write(SDK, "SetSessionPaused", {}, &parameters);
}

void LocalAnalyticsRecorder::CustomEvent(const std::string& name, const JsonValue& parameters)
{
    Write(ENGINE, "CustomEvent", name, &parameters);
}

void LocalAnalyticsRecorder::SetUserId(const std::string& id)
{
    Write(ENGINE, "SetUserId", id, nullptr);
}

void LocalAnalyticsRecorder::SetDeveloperKey(const std::string&)
{
    Write(ATTRIBUTION, "SetDeveloperKey", {}, nullptr);
}

void LocalAnalyticsRecorder::SetAppId(const std::string& appId)
{
    Write(ATTRIBUTION, "SetAppId", appId, nullptr);
}

void LocalAnalyticsRecorder::Init(const std::string&, const std::string& callbackObject)
{
    Write(ATTRIBUTION, "Init", callbackObject, nullptr);
}

} // namespace Game::Analytics
