/*
 * Signs text with a key; HmacSha1 takes the key first, the reverse of WithHmac.
 */
#include "services/http/NetworkUtils.h"

#include "engine/crypto/Digest.h"

namespace Game::Network::Utils
{

std::string WithHmac(std::string_view message, std::string_view secret)
{
    return Engine::Crypto::ToHex(Engine::Crypto::HmacSha1(secret, message));
}

} // namespace Game::Network::Utils
