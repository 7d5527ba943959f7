/*
 * Wraps nettle's Base64 routines in std::string, with a stricter check on decoding input than
 * nettle makes itself.
 */
#include "engine/crypto/Base64.h"

#include <nettle/base64.h>

namespace Engine::Crypto
{

std::string Base64Encode(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 8.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text)
{
    // nettle accepts missing padding and white space; the game's peers always pad, so insist on it.
    if (text.size() % 4 != 0)
        return std::nullopt;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='))
            return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // Sized for the largest result; nettle then sets length to the real one. "TQ==" gets room for
    // 3 bytes and is cut to 1. Empty text gives an empty string, not nullopt.
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<std::uint8_t*>(out.data()), text.size(), text.data()) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

} // namespace Engine::Crypto
