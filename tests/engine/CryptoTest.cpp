/*
 * Checks Base64, HMAC-SHA1 and SHA-256 against fixed answers and the random helpers by form,
 * length and lack of repeats. The tests share no state, so their order does not matter.
 */
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace
{

using namespace Engine::Crypto;

TEST(Base64, KnownVectorsBothWays)
{
    // Inputs of 1, 2, 4 and 6 bytes give two, one, two and no padding characters. The last input
    // has an explicit length because its leading NUL would end a C string at once; its code uses
    // both + and /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foob", "Zm9vYg=="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [plain, coded] : cases)
    {
        EXPECT_EQ(Base64Encode(plain), coded);
        EXPECT_EQ(Base64Decode(coded), plain);
    }
    // Long input stays on one line.
    EXPECT_EQ(Base64Encode(std::string(200, 'a')).find('\n'), std::string::npos);
}

TEST(Base64, RejectsWhatIsNotBase64)
{
    // The decoder is strict about layout too: foobar with a line break or a space in its code is
    // refused, not skipped over.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\nYmFy", "Zm9v YmFy", "Zm*v", "=Zg="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Digest, HmacSha1AndSha256MatchPublishedVectors)
{
    EXPECT_EQ(ToHex(HmacSha1(std::string(20, '\x0b'), "Hi There")), "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // A key longer than the block is hashed first.
    EXPECT_EQ(ToHex(HmacSha1(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "aa4ae5e15272d00e95705637ce8a3b55ed402112");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(SecureRandom, UuidsAreVersion4AndDistinct)
{
    // The fixed 4 is the version digit, and [89ab] is a digit whose top two bits are the variant
    // 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const std::string id = NewUuid();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(SecureRandomBytes(32).size(), 32u);
}

} // namespace
