#include "gamedata/json/DesCbc.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <stdexcept>
#include <vector>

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
    const std::size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string padded(plain);
    padded.append(pad, static_cast<char>(pad));
    std::string out(padded.size(), '\0');
    des_ctx ctx = MakeContext(key);
    GameDataSettings::Bytes8 chain = iv;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(),
                padded.size(), reinterpret_cast<std::uint8_t*>(out.data()), Bytes(padded));
    return out;
}

std::string DesCbcDecrypt(std::string_view cipher, const GameDataSettings::Bytes8& key,
                          const GameDataSettings::Bytes8& iv)
{
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        throw std::runtime_error("cipher text is no whole number of DES blocks");
    std::string out(cipher.size(), '\0');
    des_ctx ctx = MakeContext(key);
    GameDataSettings::Bytes8 chain = iv;
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(),
                cipher.size(), reinterpret_cast<std::uint8_t*>(out.data()), Bytes(cipher));
    // nettle leaves the padding alone: check and strip it here.
    const auto pad = static_cast<unsigned char>(out.back());
    if (pad < 1 || pad > DES_BLOCK_SIZE)
        throw std::runtime_error("padding is invalid and cannot be removed");
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad)
            throw std::runtime_error("padding is invalid and cannot be removed");
    out.resize(out.size() - pad);
    return out;
}

std::string Base64Encode(std::string_view bytes)
{
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::string Base64Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        throw std::runtime_error("the input is not a valid Base64 text: its length is no multiple of 4");
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    std::size_t length = out.size();
    // nettle skips white space; the stored form has none, so refuse it.
    for (char c : text)
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            throw std::runtime_error("the input is not a valid Base64 text: it holds white space");
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<std::uint8_t*>(out.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&ctx))
        throw std::runtime_error("the input is not a valid Base64 text");
    out.resize(length);
    return out;
}

} // namespace Game::Utils::Json
