#pragma once

#include <cstddef>
#include <string>

namespace Engine::Crypto
{

/// count bytes from the kernel's random source. Not the game's seeded random: keys, nonces and ids only.
std::string SecureRandomBytes(std::size_t count);
/// A random version-4 UUID in its usual text form, lower case: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewUuid();

} // namespace Engine::Crypto
