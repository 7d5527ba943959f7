/*
 * Encrypts short texts with nettle's AES-256-GCM and turns them into printable strings, and
 * reverses that. FromFile obtains the key, and the resulting store uses it unchanged for its whole
 * life. Seal and Open must agree on one byte layout: nonce, cipher text, tag. A change to that
 * layout or to the key makes values sealed earlier impossible to open.
 */
#include "engine/system/KeyStore.h"

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/io/Files.h"

#include <cstring>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/stat.h>

namespace Engine
{

namespace
{
constexpr std::size_t NONCE_BYTES = GCM_IV_SIZE; // 12
constexpr std::size_t TAG_BYTES = GCM_DIGEST_SIZE;
constexpr unsigned KEY_FILE_MODE = 0600;

std::uint8_t* Bytes(std::string& s)
{
    return reinterpret_cast<std::uint8_t*>(s.data());
}
const std::uint8_t* Bytes(std::string_view s)
{
    return reinterpret_cast<const std::uint8_t*>(s.data());
}
} // namespace

std::unique_ptr<KeyStore> KeyStore::FromFile(const std::filesystem::path& keyFile, std::string& error)
{
    std::array<std::uint8_t, KEY_BYTES> key{};
    if (!Files::Exists(keyFile))
    {
        const std::string fresh = Crypto::SecureRandomBytes(KEY_BYTES);
        // The key is on disk before a store using it exists, so nothing can be sealed under a key
        // that failed to be saved.
        if (FileStatus status = Files::WriteAtomic(keyFile, fresh, KEY_FILE_MODE); !status)
        {
            error = status.error;
            return nullptr;
        }
        std::memcpy(key.data(), fresh.data(), KEY_BYTES);
        return std::make_unique<KeyStore>(key);
    }

    std::optional<std::string> stored = Files::Read(keyFile, &error);
    if (!stored)
        return nullptr;
    // The file holds the raw key bytes, so even an added newline (33 bytes) is refused.
    if (stored->size() != KEY_BYTES)
    {
        error = fmt::format("{} is not a key file ({} bytes)", keyFile.string(), stored->size());
        return nullptr;
    }
    struct stat info;
    // The mask drops the file type bits and leaves the permissions. A failing stat skips this
    // step, and the key is still loaded.
    if (::stat(keyFile.c_str(), &info) == 0 && (info.st_mode & 0777) != KEY_FILE_MODE)
    {
        Log::Warning("The key file {} could be read by others; it is made private", keyFile.string());
        ::chmod(keyFile.c_str(), KEY_FILE_MODE);
    }
    std::memcpy(key.data(), stored->data(), KEY_BYTES);
    return std::make_unique<KeyStore>(key);
}

std::string KeyStore::Seal(std::string_view plain) const
{
    // A fresh nonce for each call is essential: repeating one under the same key breaks GCM. It
    // also makes equal texts seal differently.
    std::string sealed = Crypto::SecureRandomBytes(NONCE_BYTES);
    // Resizing keeps the nonce in front and must come before any pointer into the buffer is taken,
    // as it may reallocate. A text of 5 bytes needs 12 + 5 + 16 = 33.
    sealed.resize(NONCE_BYTES + plain.size() + TAG_BYTES);
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, m_Key.data());
    gcm_aes256_set_iv(&ctx, NONCE_BYTES, Bytes(sealed));
    gcm_aes256_encrypt(&ctx, plain.size(), Bytes(sealed) + NONCE_BYTES, Bytes(plain));
    gcm_aes256_digest(&ctx, TAG_BYTES, Bytes(sealed) + NONCE_BYTES + plain.size());
    return std::string(SEALED_PREFIX) + Crypto::Base64Encode(sealed);
}

std::optional<std::string> KeyStore::Open(std::string_view sealed) const
{
    if (!IsSealed(sealed))
        return std::nullopt;
    const std::optional<std::string> raw = Crypto::Base64Decode(sealed.substr(SEALED_PREFIX.size()));
    // Without this minimum of 28 bytes the subtraction below would wrap around. Exactly 28 is a
    // sealed empty text.
    if (!raw || raw->size() < NONCE_BYTES + TAG_BYTES)
        return std::nullopt;
    const std::size_t length = raw->size() - NONCE_BYTES - TAG_BYTES;
    std::string plain(length, '\0');
    std::uint8_t tag[TAG_BYTES];
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, m_Key.data());
    gcm_aes256_set_iv(&ctx, NONCE_BYTES, Bytes(std::string_view(*raw)));
    gcm_aes256_decrypt(&ctx, length, Bytes(plain), Bytes(std::string_view(*raw)) + NONCE_BYTES);
    gcm_aes256_digest(&ctx, TAG_BYTES, tag);
    // The text is already decrypted here but must not be returned until the tag matches. This
    // comparison takes the same time wherever the bytes differ.
    if (!nettle_memeql_sec(tag, Bytes(std::string_view(*raw)) + NONCE_BYTES + length, TAG_BYTES))
        return std::nullopt;
    return plain;
}

} // namespace Engine
