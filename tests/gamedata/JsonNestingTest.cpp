#include "gamedata/json/JsonNesting.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Game::Utils::Json::NestsDeeperThan;

TEST(JsonNesting, CountsBracketsOutsideStringsOnly)
{
    const struct
    {
        std::string text;
        int limit;
        bool deeper;
    } cases[] = {
        {"", 0, false},
        {"7", 0, false},
        {"[]", 0, true},
        {"[]", 1, false},
        {R"({"a": [1, {"b": []}]})", 4, false},
        {R"({"a": [1, {"b": []}]})", 3, true},
        {R"(["[[[[", "{{{{"])", 1, false},   // brackets in strings
        {R"(["\"[[[[\\", [[]]])", 3, false}, // an escaped quote and an escaped backslash
        {R"(["\"[[[[\\", [[]]])", 2, true},
        {"[][][][][]", 1, false}, // siblings do not add up
        {std::string(200, '[') + std::string(200, ']'), 128, true},
        {std::string(128, '{'), 128, false}, // cut short, but no deeper
    };
    for (const auto& c : cases)
        EXPECT_EQ(NestsDeeperThan(c.text, c.limit), c.deeper) << c.text.substr(0, 40) << " limit " << c.limit;
}

} // namespace
