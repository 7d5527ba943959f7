#pragma once

#include "gamedata/json/JsonValue.h"

#include <memory>
#include <string>

namespace Game::Network::Http
{

/// The back-ends' error texts that the client knows.
struct Errors
{
    static constexpr const char* WRONG_CREDENTIALS = "wrong_credentials";
    static constexpr const char* INVALID_EMAIL = "invalid_email";
    static constexpr const char* PARSE_ERROR = "parsing_error";
    static constexpr const char* CONNECTION_ERROR = "connection_error";
    static constexpr const char* SERVER_ERROR = "server_error";
    static constexpr const char* ALREADY_BOUND = "already_bound";
    static constexpr const char* ALREADY_REDEEMED = "already_redeemed";
    static constexpr const char* CODE_EXPIRED = "code_expired";
    static constexpr const char* INVALID_CODE = "invalid_code";
    static constexpr const char* BOUND_TO_ANOTHER_ACC = "bound_to_another_acc";
    static constexpr const char* WRONG_ACCOUNT = "wrong_account";
    static constexpr const char* SERVER_ACC_HIGHER_VERSION = "server_acc_higher_version";
    static constexpr const char* DUPLICATE_RECORD = "duplicate_record";
};

/// The reply envelope: "status", "reqId", "error", "value".
class HttpJsonResponse
{
public:
    enum class ResponseStatus
    {
        ok = 0,
        error = 1,
    };

    HttpJsonResponse();
    HttpJsonResponse(ResponseStatus status, std::string reqId, std::string error, JsonValue value);
    ~HttpJsonResponse();
    HttpJsonResponse(const HttpJsonResponse& other);

    /// Reads an envelope. Only an object whose "status" is "ok" is a success; one whose status is "error" is an
    /// error reply; anything else (none, not an object, another status, such as a proxy's own error object) reads
    /// as the error "parsing_error".
    static std::shared_ptr<HttpJsonResponse> Parse(const JsonValue* json);

    ResponseStatus Status = ResponseStatus::error;
    std::string RequestId;
    std::string Error;
    /// Null when absent.
    const JsonValue& Value() const { return *m_Value; }
    bool IsOk() const { return Status == ResponseStatus::ok; }

private:
    std::unique_ptr<JsonValue> m_Value;
};

} // namespace Game::Network::Http
