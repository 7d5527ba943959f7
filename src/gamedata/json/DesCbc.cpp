/*
 * Encrypts and decrypts whole byte strings with nettle's DES in CBC mode, adding the padding
 * before encryption and checking and removing it after decryption. Both directions build their own
 * context from the key and keep no state between calls, so a text can be read back only with the
 * key and vector it was written with.
 */
#include "gamedata/json/DesCbc.h"

#include <algorithm>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <stdexcept>

namespace Game::Utils::Json
{

namespace
{
des_ctx MakeContext(const GameDataSettings::Bytes8& key)
{
    des_ctx ctx;
    // A weak key still works; nettle only reports it. Parity bits are ignored.
    des_set_key(&ctx, key.data());
    return ctx;
}

const std::uint8_t* Bytes(std::string_view s)
{
    return reinterpret_cast<const std::uint8_t*>(s.data());
}
} // namespace

std::string DesCbcEncrypt(std::string_view plain, const GameDataSettings::Bytes8& key,
                          const GameDataSettings::Bytes8& iv)
{
    // The remainder is 0 to 7, so pad is never 0: 5 bytes get 3 more, 16 bytes get 8 more.
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    // The buffer starts out filled with the pad value; copying the text over its front leaves just
    // the padding behind it.
    std::string padded(plain.size() + pad, static_cast<char>(pad));
    std::copy(plain.begin(), plain.end(), padded.begin());
    std::string out(padded.size(), '\0');
    des_ctx ctx = MakeContext(key);
    // nettle overwrites the vector it is given while chaining blocks, so it works on a copy and
    // the caller's stays as it was.
    GameDataSettings::Bytes8 chain = iv;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(), padded.size(),
                reinterpret_cast<std::uint8_t*>(out.data()), Bytes(padded));
    return out;
}

std::string DesCbcDecrypt(std::string_view cipher, const GameDataSettings::Bytes8& key,
                          const GameDataSettings::Bytes8& iv)
{
    // Refusing the empty input also guarantees that out.back() below has a byte to read.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        throw std::runtime_error("cipher text is no whole number of DES blocks");
    std::string out(cipher.size(), '\0');
    des_ctx ctx = MakeContext(key);
    GameDataSettings::Bytes8 chain = iv;
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(), cipher.size(),
                reinterpret_cast<std::uint8_t*>(out.data()), Bytes(cipher));
    // nettle leaves the padding alone: check and strip it here.
    const auto pad = static_cast<unsigned char>(out.back());
    // out holds at least 8 bytes, so a pad within this range cannot make out.size() - pad wrap
    // around.
    if (pad < 1 || pad > DES_BLOCK_SIZE)
        throw std::runtime_error("padding is invalid and cannot be removed");
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad)
            throw std::runtime_error("padding is invalid and cannot be removed");
    out.resize(out.size() - pad);
    return out;
}

} // namespace Game::Utils::Json
