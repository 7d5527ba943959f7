/*
 * Computes digests with nettle in one call each, returning raw bytes that ToHex can turn into
 * text.
 */
#include "engine/crypto/Digest.h"

#include <nettle/hmac.h>
#include <nettle/sha1.h>
#include <nettle/sha2.h>

namespace Engine::Crypto
{

namespace
{
const std::uint8_t* Bytes(std::string_view s)
{
    return reinterpret_cast<const std::uint8_t*>(s.data());
}
} // namespace

std::string HmacSha1(std::string_view key, std::string_view data)
{
    hmac_sha1_ctx ctx;
    // The key may have any length; HMAC hashes one longer than the block size first.
    hmac_sha1_set_key(&ctx, key.size(), Bytes(key));
    hmac_sha1_update(&ctx, data.size(), Bytes(data));
    std::string out(SHA1_DIGEST_SIZE, '\0');
    hmac_sha1_digest(&ctx, out.size(), reinterpret_cast<std::uint8_t*>(out.data()));
    return out;
}

std::string Sha256(std::string_view data)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, data.size(), Bytes(data));
    std::string out(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&ctx, out.size(), reinterpret_cast<std::uint8_t*>(out.data()));
    return out;
}

std::string ToHex(std::string_view bytes)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char shifted right would index before DIGITS. Byte
    // 0xAF gives "af", high half first.
    for (unsigned char b : bytes)
    {
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 15]);
    }
    return out;
}

} // namespace Engine::Crypto
