/*
 * Reads typed values out of JSON by path and pins the line between absent and wrong. A missing
 * key, an index past the end or a null gives the type's default, while a value that cannot
 * convert, or a malformed path, throws.
 */
#include "gamedata/json/JsonExt.h"

#include "GameDataFixture.h"

namespace GameDataTest
{
namespace
{
using Game::Utils::Json::JsonExt;

TEST(JsonExtTest, MissingKeysGiveDefaultsAndPathsSelect)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a reader going through double
    // would return a neighbouring number.
    const JsonValue obj = JsonValue::parse(R"({"params": {"count": 3, "rate": "2.5", "on": true, "name": "Zed",
        "list": [10, {"deep": "x"}], "odd key": 7, "nothing": null}, "big": 9007199254740993})");
    EXPECT_EQ(JsonExt::Get<int>(obj, "missing"), 0);
    EXPECT_FALSE(JsonExt::Get<bool>(obj, "missing"));
    EXPECT_EQ(JsonExt::Get<float>(obj, "missing"), 0.0f);
    // An optional tells a missing key from an empty text; the plain types cannot.
    EXPECT_FALSE(JsonExt::Get<std::optional<std::string>>(obj, "missing").has_value());
    EXPECT_TRUE(JsonExt::Get<JsonValue>(obj, "missing").is_null());
    EXPECT_FALSE(JsonExt::Has(obj, "missing"));
    EXPECT_EQ(JsonExt::Get<int>(obj, "params.nothing"), 0);

    EXPECT_TRUE(JsonExt::Has(obj, "params"));
    EXPECT_EQ(JsonExt::Get<int>(obj, "params.count"), 3);
    // The leading "$." may be left out.
    EXPECT_EQ(JsonExt::AsInt(obj, "$.params.list[0]"), 10);
    EXPECT_EQ(JsonExt::Get<std::string>(obj, "params.list[1].deep"), "x");
    // Quotes in brackets reach a key that holds a space.
    EXPECT_EQ(JsonExt::Get<int>(obj, "params['odd key']"), 7);
    EXPECT_FALSE(JsonExt::Has(obj, "params.list[5]"));
    EXPECT_FLOAT_EQ(JsonExt::Get<float>(obj, "params.rate"), 2.5f); // a number written as text converts
    EXPECT_TRUE(JsonExt::Get<bool>(obj, "params.on"));
    EXPECT_EQ(JsonExt::Get<std::int64_t>(obj, "big"), 9007199254740993LL);
}

TEST(JsonExtTest, UnconvertibleValuesThrow)
{
    const JsonValue obj = {{"name", "Zed"}, {"big", 9007199254740993LL}, {"list", {1, 2}}};
    EXPECT_THROW(JsonExt::Get<int>(obj, "name"), std::invalid_argument);
    // Too large for an int: it throws and is not cut to 32 bits.
    EXPECT_THROW(JsonExt::Get<int>(obj, "big"), std::out_of_range);
    EXPECT_THROW(JsonExt::Get<bool>(obj, "list"), std::invalid_argument);
    // An index that is not a number is an error in the path, not a missing element.
    EXPECT_THROW(JsonExt::Get<int>(obj, "list[x]"), std::invalid_argument);
}

} // namespace
} // namespace GameDataTest
