#pragma once

#include <string>
#include <string_view>

namespace Game::Network::Utils
{

/// The lower-case hexadecimal HMAC-SHA1 (40 characters) of the message's UTF-8 bytes, keyed with the secret's;
/// an empty secret is the empty key. Signs request bodies and the e-mail binding's "secret".
std::string WithHmac(std::string_view message, std::string_view secret);

} // namespace Game::Network::Utils
