/*
 * Pins exact results of small helpers: rounding, damage and number formatting, seeded rolls,
 * integer powers, e-mail validation and the JSON form of ProtectedInt. The tests are independent
 * of each other except for the sequence in BrindleRandom, which is shared state and is reset
 * around its use.
 */
#include "foundation/time/BrindleRandom.h"
#include "foundation/util/EmailValidator.h"
#include "foundation/util/HelpMethods.h"
#include "foundation/util/ProtectedInt.h"
#include "foundation/util/Utility.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

TEST(HelpMethods, RoundingRule)
{
    struct Case
    {
        float v;
        int round;
    };
    // The results match adding a half and cutting toward zero: -1.7 becomes -1.2 and then -1, and
    // -50 becomes -49.5 and then -49. Negative values therefore do not round to the nearest
    // number. A value too large for an int stops at INT32_MAX.
    for (Case c : {Case{2.5f, 3}, {2.49f, 2}, {-1.2f, 0}, {-1.7f, -1}, {-50.0f, -49}, {3e12f, INT32_MAX}})
        EXPECT_EQ(HelpMethods::Round(c.v), c.round) << c.v;
    // 0.125 is 12.5 percent, and the half goes up to 13.
    EXPECT_EQ(HelpMethods::RoundPercentage(0.125f), 13);
}

TEST(HelpMethods, DamageKoefParabolaAndGrouping)
{
    int damage = 200;
    // The second argument is a percentage change applied in place: 200 plus 15 percent is 230, and
    // -50 halves it.
    HelpMethods::ChangeDamageWithKoef(damage, 15);
    EXPECT_EQ(damage, 230);
    damage = 200;
    HelpMethods::ChangeDamageWithKoef(damage, -50);
    EXPECT_EQ(damage, 100);
    EXPECT_FLOAT_EQ(HelpMethods::GetHeightForParabolicMove(2.0f, 4.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(HelpMethods::GetHeightForParabolicMove(2.0f, 4.0f, 1.0f), 3.0f);
    EXPECT_EQ(HelpMethods::GetStringWithCommas(1234567), "1,234,567");
    EXPECT_EQ(HelpMethods::GetStringWithCommas(-1000), "-1,000");
    EXPECT_EQ(HelpMethods::GetStringWithCommas(999), "999");
    // INT32_MIN has no positive counterpart in 32 bits, so grouping the digits of a negated int
    // would overflow here.
    EXPECT_EQ(HelpMethods::GetStringWithCommas(INT32_MIN), "-2,147,483,648");
}

TEST(HelpMethods, PercentRollsFollowTheSeededSequence)
{
    // The expected roll depends on the exact number of draws since the reset, so another draw
    // added before it changes the result.
    BrindleRandom::Reset();
    BrindleRandom::GetRandom(std::int64_t{0}); // state 16807
    // The next state is 113726: 113726 / 127773 of 100 is 89.
    EXPECT_EQ(HelpMethods::GetRandom(), 89);
    for (int i = 0; i < 50; ++i)
    {
        // The bounds must hold for whatever the sequence yields: 0 never succeeds and 100 never
        // fails.
        EXPECT_FALSE(HelpMethods::CheckProbability(0));
        EXPECT_TRUE(HelpMethods::CheckProbability(100));
    }
    // Puts the shared sequence back so that later tests do not depend on these draws.
    BrindleRandom::Reset();
}

TEST(Utility, PowerWrapsAt32BitsBeforeWidening)
{
    using Game::Utils::Utility;
    EXPECT_EQ(Utility::Power(3, 4), 81);
    EXPECT_EQ(Utility::Power(2, 12), 4096);
    EXPECT_EQ(Utility::Power(5, 0), 1);
    EXPECT_EQ(Utility::Power(7, 1), 7);
    EXPECT_EQ(Utility::Power(2, 31), INT32_MIN);
    // 10^10 is 10000000000; taking away 2 * 2^32 = 8589934592 leaves 1410065408.
    EXPECT_EQ(Utility::Power(10, 10), 1410065408); // 10^10 mod 2^32
    const std::int64_t values[] = {3, -9, 12, 7};
    EXPECT_EQ(Utility::Max(values), 12);
}

TEST(EmailValidator, AddressesWithBothFlags)
{
    struct Case
    {
        std::string address;
        bool valid;
    };
    // The local part may have 64 characters but not 65. Dots may not lead, trail or repeat in it,
    // and a quoted part needs its closing quote.
    const Case cases[] = {
        {"first.last@example.com", true},
        {"user@example.123", false}, // last label all digits
        {std::string(65, 'a') + "@example.com", false},
        {std::string(64, 'a') + "@example.com", true},
        {"user@localhost", true}, // no dot: a top-level domain
        {"ab@[12.34.56.78]", true},
        {"a@[1.2.3.4]", false}, // too short for an address literal
        {"ab@[12.34.56.789]", false},
        {"first..last@example.com", false},
        {".first@example.com", false},
        {"first.@example.com", false},
        {"\"quoted\\\"name\"@example.com", true},
        {"\"unterminated@example.com", false},
        {"user@-example.com", false},
        {"user@example-.com", false},
        {"user@example.com.", false},
        {"user@[IPv6:2001:db8::1]", true},
        {"user@[ipv6:2001:db8:0:0:0:0:2:1]", true},
        {"user@[IPv6:2001:db8:::1]", false},
        {"user@[IPv6:::ffff:192.0.2.1]", true},
        {"ü@bücher.de", true},
        {"", false},
        {"user@", false},
        {"user", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::Utils::EmailValidator::Validate(c.address, true, true), c.valid) << c.address;
    // The second argument admits a domain without a dot, the third admits non-ASCII characters;
    // each address here passes above with both set.
    EXPECT_FALSE(Game::Utils::EmailValidator::Validate("user@localhost", false, true));
    EXPECT_FALSE(Game::Utils::EmailValidator::Validate("ü@bücher.de", true, false));
    // The single label has 250 characters and the whole address 256.
    EXPECT_FALSE(Game::Utils::EmailValidator::Validate("a@" + std::string(250, 'b') + ".com", true, true));
}

TEST(ProtectedInt, ReadsWhatWasWrittenAndIsABareNumberInJson)
{
    using Game::Utils::Types::ProtectedInt;
    ProtectedInt value(-12345);
    EXPECT_EQ(value.Value(), -12345);
    value.SetValue(INT32_MAX);
    EXPECT_EQ(value.Value(), INT32_MAX);

    nlohmann::ordered_json json = {{"gems", ProtectedInt(250)}};
    EXPECT_EQ(json.dump(), R"({"gems":250})");
    EXPECT_EQ(json["gems"].get<ProtectedInt>().Value(), 250);
    // The text "12" is a JSON string, and it is not converted to a number.
    EXPECT_THROW(nlohmann::ordered_json("12").get<ProtectedInt>(), nlohmann::json::type_error);
}

} // namespace
