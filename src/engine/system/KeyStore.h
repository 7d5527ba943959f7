#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Protects secrets at rest with AES-256-GCM under a random key of this user, kept in a file only they can read
/// (mode 0600). A sealed value is text: SEALED_PREFIX followed by Base64 of nonce, cipher text and tag.
class KeyStore
{
public:
    static constexpr std::string_view SEALED_PREFIX = "sealed1:";
    static constexpr std::size_t KEY_BYTES = 32;

    /// Reads the key file, creating it with a fresh key when missing. Null with the reason when the file is
    /// unreadable or not a key (it is left as it is: a new key would lose every sealed value).
    static std::unique_ptr<KeyStore> FromFile(const std::filesystem::path& keyFile, std::string& error);
    /// A store with a given key (tests).
    explicit KeyStore(const std::array<std::uint8_t, KEY_BYTES>& key) : m_Key(key) {}

    std::string Seal(std::string_view plain) const;
    /// The plain value, or nothing when sealed does not open under this key (another key, damaged, not sealed).
    std::optional<std::string> Open(std::string_view sealed) const;
    /// Whether text has the form of a sealed value (it may still not open).
    static bool IsSealed(std::string_view text) { return text.starts_with(SEALED_PREFIX); }

private:
    std::array<std::uint8_t, KEY_BYTES> m_Key;
};

} // namespace Engine
