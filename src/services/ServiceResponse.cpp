/*
 * Translates the error texts of the back-end into VeskErrors codes through one fixed table.
 */
#include "services/ServiceResponse.h"

#include "services/http/HttpJsonResponse.h"

#include <array>
#include <utility>

namespace Game::Network
{

VeskErrors ServiceResponse::GetError(std::string_view err)
{
    using E = Http::Errors;
    // The size has to match the number of rows. Extra rows do not compile, while a spare slot
    // would hold an empty text and so match an empty err.
    static constexpr std::array<std::pair<std::string_view, VeskErrors>, 11> CODES = {{
        {E::WRONG_CREDENTIALS, VeskErrors::WrongCredentials},
        {E::DUPLICATE_RECORD, VeskErrors::DuplicateRecord},
        {E::INVALID_EMAIL, VeskErrors::InvalidEmail},
        {E::SERVER_ERROR, VeskErrors::ServerError},
        {E::ALREADY_REDEEMED, VeskErrors::AlreadyRedeemed},
        {E::CODE_EXPIRED, VeskErrors::CodeExpired},
        {E::INVALID_CODE, VeskErrors::InvalidCode},
        {E::ALREADY_BOUND, VeskErrors::AlreadyBound},
        {E::BOUND_TO_ANOTHER_ACC, VeskErrors::BoundToAnotherAcc},
        {E::WRONG_ACCOUNT, VeskErrors::WrongAccount},
        {E::SERVER_ACC_HIGHER_VERSION, VeskErrors::ServerAccHasHigherVersion},
    }};
    for (const auto& [text, code] : CODES)
        if (text == err)
            return code;
    // Reached by an empty text as well, so a missing error text does not read as success.
    return VeskErrors::UnknownError;
}

} // namespace Game::Network
