/*
 * Draws random bytes from the kernel and shapes 16 of them into a UUID.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/crypto/Digest.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

namespace Engine::Crypto
{

std::string SecureRandomBytes(std::size_t count)
{
    std::string out(count, '\0');
    std::size_t filled = 0;
    while (filled < count)
    {
        // May return fewer bytes than asked, so the loop continues behind what has arrived: 10 of
        // 16 leaves 6 to fetch.
        const ssize_t got = getrandom(out.data() + filled, count - filled, 0);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            // Without the kernel's random source no key or nonce may be made at all.
            throw std::runtime_error("the system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return out;
}

std::string NewUuid()
{
    std::string b = SecureRandomBytes(16);
    b[6] = static_cast<char>((b[6] & 0x0f) | 0x40); // version 4
    b[8] = static_cast<char>((b[8] & 0x3f) | 0x80); // RFC 4122 variant
    std::string hex = ToHex(b);
    // Ascending positions already count the dashes inserted before them, taking 32 digits to 36
    // characters.
    for (std::size_t at : {8u, 13u, 18u, 23u})
        hex.insert(at, 1, '-');
    return hex;
}

} // namespace Engine::Crypto
