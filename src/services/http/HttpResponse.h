#pragma once

#include "gamedata/json/JsonValue.h"

#include <memory>
#include <optional>
#include <string>

namespace Game::Network::Http
{

/// The raw outcome of one send: the body of a completed exchange, or the failure envelope the transport made
/// itself ({"status": "error", "error": text, "reqId": id}).
class HttpResponse
{
public:
    /// A completed send's body.
    explicit HttpResponse(std::string body);
    /// The failure envelope.
    HttpResponse(const std::string& error, const std::string& reqId);
    ~HttpResponse();

    /// The parsed reply, read once and kept; none for an empty body or one that is not JSON.
    const JsonValue* AsJson();
    const std::string& AsText() const { return m_Body; }

private:
    std::string m_Body;
    std::unique_ptr<JsonValue> m_Result;
    bool m_Read = false;
};

} // namespace Game::Network::Http
