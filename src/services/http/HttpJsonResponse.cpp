/*
 * Turns a JSON reply into a response object with status, request id, error text and value; a
 * malformed reply becomes an error response instead of an exception.
 */
#include "services/http/HttpJsonResponse.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Http
{

HttpJsonResponse::HttpJsonResponse() : m_Value(std::make_unique<JsonValue>()) {}

HttpJsonResponse::HttpJsonResponse(ResponseStatus status, std::string reqId, std::string error, JsonValue value)
    : Status(status), RequestId(std::move(reqId)), Error(std::move(error)),
      m_Value(std::make_unique<JsonValue>(std::move(value)))
{
}

// Copies the JSON value itself, so the two responses do not share it.
HttpJsonResponse::HttpJsonResponse(const HttpJsonResponse& other)
    : Status(other.Status), RequestId(other.RequestId), Error(other.Error),
      m_Value(std::make_unique<JsonValue>(*other.m_Value))
{
}

HttpJsonResponse::~HttpJsonResponse() = default;

std::shared_ptr<HttpJsonResponse> HttpJsonResponse::Parse(const JsonValue* json)
{
    // Dereferences json, so it may be called only after the null and object check below. A missing
    // or non-string field gives an empty string.
    const auto text = [json](const char* name)
    {
        const auto it = json->find(name);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!json || !json->is_object())
        return std::make_shared<HttpJsonResponse>(ResponseStatus::error, "", Errors::PARSE_ERROR, nullptr);
    const std::string status = text("status");
    // An unknown or missing status counts as a parse error, but the request id is kept.
    if (status != "ok" && status != "error")
        return std::make_shared<HttpJsonResponse>(ResponseStatus::error, text("reqId"), Errors::PARSE_ERROR, nullptr);
    // Optional: without it the response holds a JSON null, just as with an explicit null.
    const auto value = json->find("value");
    return std::make_shared<HttpJsonResponse>(status == "ok" ? ResponseStatus::ok : ResponseStatus::error,
                                              text("reqId"), text("error"),
                                              value != json->end() ? *value : JsonValue());
}

} // namespace Game::Network::Http
