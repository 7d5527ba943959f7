/*
 * Holds what one send produced and turns its body into JSON on demand. The pointer from AsJson
 * belongs to this object and ends with it. A failure envelope is built already parsed, so its text
 * body stays empty.
 */
#include "services/http/HttpResponse.h"

#include "engine/core/Log.h"
#include "gamedata/json/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Http
{

HttpResponse::HttpResponse(std::string body) : m_Body(std::move(body)) {}

HttpResponse::HttpResponse(const std::string& error, const std::string& reqId)
    : m_Result(std::make_unique<JsonValue>(JsonValue{{"status", "error"}, {"error", error}, {"reqId", reqId}})),
      m_Read(true)
{
}

HttpResponse::~HttpResponse() = default;

const JsonValue* HttpResponse::AsJson()
{
    if (m_Read)
        return m_Result.get();
    // Set before parsing, so a body that fails is remembered as null and is neither parsed nor
    // logged again.
    m_Read = true;
    if (m_Body.empty())
        return nullptr;
    if (Game::Utils::Json::NestsDeeperThan(m_Body))
    {
        Engine::Log::Error("AsJson: nested too deep");
        return nullptr;
    }
    try
    {
        m_Result = std::make_unique<JsonValue>(JsonValue::parse(m_Body));
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // The parser's message quotes what it read, which may be anything the server sent: only the place.
        Engine::Log::Error("AsJson: not JSON at byte {}", e.byte);
    }
    return m_Result.get();
}

} // namespace Game::Network::Http
