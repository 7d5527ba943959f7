/*
 * Checks that the enum types and their name tables agree, and that lookups in either direction
 * have a defined result for input outside the tables. It covers names from values, values from
 * names, error keys, error numbers and language codes, and also the string joining of
 * StringBuffer.
 */
#include "foundation/types/BuffType.h"
#include "foundation/types/GameMode.h"
#include "foundation/types/SocialNetwork.h"
#include "foundation/types/SystemLanguage.h"
#include "foundation/util/EnumHelper.h"
#include "foundation/util/StringBuffer.h"
#include "foundation/util/VeskErrors.h"

#include <gtest/gtest.h>

namespace
{

using Game::Utils::EnumHelper;
using Game::Utils::Strings::StringBuffer;

TEST(EnumNames, EachTableNamesEveryValueInOrder)
{
    // CantLogin is value 58, the last of 59 entries, so a name dropped or added before it would
    // shift the lookup and show up here.
    EXPECT_EQ(std::size(VESK_ERRORS_NAMES), 59u);
    EXPECT_EQ(Game::Utils::ToStringCached(VeskErrors::CantLogin), "CantLogin");
    EXPECT_EQ(std::size(GAME_MODE_NAMES), 20u);
    EXPECT_EQ(Game::Utils::ToStringCached(GameMode::ArenaBattle), "ArenaBattle");
    EXPECT_EQ(std::size(BUFF_TYPE_NAMES), 30u);
    EXPECT_EQ(Game::Utils::ToStringCached(BuffType::RuneSetBuffStun), "RuneSetBuffStun");
    EXPECT_EQ(StringBuffer::GetStringFromEnum(SocialNetwork::gamecenter_ios), "gamecenter_ios");
    EXPECT_EQ(StringBuffer::GetStringFromEnum(SocialNetwork::count), "count");
    // Names and codes must have the same number of entries, so a new language needs a line in both
    // tables.
    EXPECT_EQ(std::size(SYSTEM_LANGUAGE_NAMES), std::size(SYSTEM_LANGUAGE_CODES));
    // A value outside its table has no name rather than reading past it.
    EXPECT_EQ(Game::Utils::ToStringCached(static_cast<VeskErrors>(59)), "");
}

TEST(EnumNames, ParseGivesZeroForAnythingButAnExactName)
{
    EXPECT_EQ(EnumHelper::ParseEnum<GameMode>("BossFight"), GameMode::BossFight);
    // Matching is exact: a change of case, a cut name, a trailing space and the digits "11" all
    // give the zero value. That makes a failed parse look the same as a real Preparations;
    // TryParseEnum tells the two apart.
    for (const char* text : {"bossfight", "BossFigh", "11", "", "BossFight "})
        EXPECT_EQ(EnumHelper::ParseEnum<GameMode>(text), GameMode::Preparations) << text;
    VeskErrors code = VeskErrors::NoError;
    EXPECT_FALSE(EnumHelper::TryParseEnum("NotEnoughgems", code));
    EXPECT_TRUE(EnumHelper::TryParseEnum("NotEnoughGems", code));
    EXPECT_EQ(code, VeskErrors::NotEnoughGems);
}

TEST(EnumNames, ErrorKeysAndCodesFromOutside)
{
    EXPECT_EQ(Game::Utils::ErrorKey(VeskErrors::NotEnoughGems), "er_NotEnoughGems");
    // The key is "er_" plus the table's name letter for letter, so respelling a name also changes
    // its key.
    EXPECT_EQ(Game::Utils::ErrorKey(static_cast<VeskErrors>(21)), "er_CantUseActviveMonster");
    EXPECT_EQ(Game::Utils::ErrorFromInt(58), VeskErrors::CantLogin);
    // 59 is the first number past the table; it and negative numbers become UnknownError.
    EXPECT_EQ(Game::Utils::ErrorFromInt(59), VeskErrors::UnknownError);
    EXPECT_EQ(Game::Utils::ErrorFromInt(-1), VeskErrors::UnknownError);
}

TEST(StringBuffer, ConcatSkipsEmptyPartsAndDoesNotLeakIntoTheNextJoin)
{
    EXPECT_EQ(StringBuffer::GetConcatString("a", "", "b"), "ab");
    // A second join after the first shows that no text from "ab" is carried over.
    EXPECT_EQ(StringBuffer::GetConcatString("x", "y"), "xy");
    EXPECT_EQ(StringBuffer::GetConcatString("1", "2", "3", "4", "5"), "12345");
}

TEST(SystemLanguage, TwoLetterCodesInEitherCase)
{
    EXPECT_EQ(SystemLanguageFromCode("ru"), SystemLanguage::Russian);
    // Text after the two letters does not prevent the match; a single letter is too short for one.
    EXPECT_EQ(SystemLanguageFromCode("PT_br"), SystemLanguage::Portuguese);
    EXPECT_EQ(SystemLanguageFromCode("x"), SystemLanguage::Unknown);
    EXPECT_EQ(SystemLanguageFromCode("zz"), SystemLanguage::Unknown);
}

} // namespace
