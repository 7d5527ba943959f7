/*
 * Runs the JSON value converters in both directions and pins which malformed input throws, which
 * is skipped and which becomes an empty value. These rules differ between converters that look
 * alike, so each has its own cases. The last test covers ListTree, which reads nodes made of
 * "params" and "childs".
 */
#include "GameDataFixture.h"
#include "gamedata/converters/DictionaryToListConverter.h"
#include "gamedata/converters/IntToBoolConverter.h"
#include "gamedata/converters/ListTree.h"
#include "gamedata/converters/StringToDateConverter.h"
#include "gamedata/converters/StringToDictionaryConverter.h"
#include "gamedata/converters/StringToListConverter.h"
#include "gamedata/converters/StringToListSplitConverter.h"

namespace GameDataTest
{
namespace
{
using namespace Game::Utils::Json::Converters;

TEST(ConvertersTest, ListTextsSplitIntoNumbersOrFail)
{
    const StringToArrayConverter<float> floats;
    EXPECT_EQ(floats.ReadJson("10,20,30,25,10,5"), (std::vector<float>{10, 20, 30, 25, 10, 5}));
    // Empty text and null both mean an empty list, but an empty piece between two separators is an
    // error.
    EXPECT_TRUE(floats.ReadJson("").empty());
    EXPECT_TRUE(floats.ReadJson(nullptr).empty());
    EXPECT_EQ(floats.ReadJson("0.5,1.25"), (std::vector<float>{0.5f, 1.25f}));
    EXPECT_THROW(floats.ReadJson("1,,2"), std::invalid_argument);
    EXPECT_THROW(floats.ReadJson("1,x"), std::invalid_argument);
    // Whole floats are written without a fraction, so 10 does not come back as "10.0".
    EXPECT_EQ(floats.WriteJson({10, 0.5f}), "10,0.5");

    const StringToListConverter<int> semicolons(';');
    EXPECT_EQ(semicolons.ReadJson("1;2;3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(semicolons.WriteJson({1, 2}), "1;2");
}

TEST(ConvertersTest, SplitRemovesEverySpace)
{
    // Spaces inside a name go too, not just those around it: "Big Claw" becomes "BigClaw".
    EXPECT_EQ(StringToListSplitConverter::ReadJson(" Bite , Big Claw,Tail "),
              (std::vector<std::string>{"Bite", "BigClaw", "Tail"}));
    // Unlike the number lists, empty text gives one empty name, and null throws.
    EXPECT_EQ(StringToListSplitConverter::ReadJson(""), (std::vector<std::string>{""}));
    EXPECT_THROW(StringToListSplitConverter::ReadJson(nullptr), std::invalid_argument);
    // An empty list is written as "[]", which keeps it distinct from a list holding one empty
    // name.
    EXPECT_EQ(StringToListSplitConverter::WriteJson({}), "[]");
    EXPECT_EQ(StringToListSplitConverter::WriteJson({"a", "b"}), "a,b");
}

TEST(ConvertersTest, DatesReadExactly)
{
    const StringToDateConverter converter("dd.MM.yyyy HH:mm");
    using namespace std::chrono;
    // The text carries no zone and is read as local time.
    const DateTime expected = local_days(year(2019) / June / 1) + hours(18) + minutes(30);
    EXPECT_EQ(converter.ReadJson("01.06.2019 18:30"), expected);
    EXPECT_EQ(converter.WriteJson(expected), "01.06.2019 18:30");
    // Refused in turn: a one-digit day, a one-digit month, trailing seconds, a day that June's
    // predecessor or February lacks, empty text and hour 24.
    for (const char* bad :
         {"1.06.2019 18:30", "01.6.2019 18:30", "01.06.2019 18:30:00", "31.02.2019 10:00", "", "01.06.2019 24:00"})
        EXPECT_THROW(converter.ReadJson(bad), std::invalid_argument) << bad;
    // Without a format of its own the converter also writes seconds.
    EXPECT_EQ(StringToDateConverter().Format(expected), "01.06.2019 18:30:00");
}

TEST(ConvertersTest, DictionarySkipsMalformedEntriesAndRefusesRepeats)
{
    LogCapture log;
    const StringToDictionaryConverter converter;
    // "c" splits into a single piece, so it is logged with length 1 and left out while the other
    // entries are kept. A repeated key, below, fails the whole text.
    const auto entries = converter.ReadJson("a:1,b:2,c");
    EXPECT_EQ(entries, (StringToDictionaryConverter::Entries{{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Incorrect data format, keyValue.Length = 1"));
    EXPECT_THROW(converter.ReadJson("a:1,a:2"), std::invalid_argument);
    EXPECT_EQ(converter.WriteJson(entries), "a:1,b:2");
    EXPECT_EQ(StringToDictionaryConverter(';', '=').ReadJson("x=1;y=2").size(), 2u);
}

TEST(ConvertersTest, OnlyTheTextOneIsTrue)
{
    struct Case
    {
        JsonValue value;
        bool expected;
    };
    // The number 1 and the text "1" count as true; the JSON boolean true does not, because its
    // text is "true".
    const Case cases[] = {{1, true}, {"1", true}, {0, false}, {"true", false}, {true, false}, {2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToBoolConverter::ReadJson(c.value), c.expected) << c.value.dump();
    EXPECT_THROW(IntToBoolConverter::ReadJson(nullptr), std::invalid_argument);
    EXPECT_EQ(IntToBoolConverter::WriteJson(true), 1);
    EXPECT_EQ(AnimationHashConverter::ReadJson("Attack"), AnimationHashConverter::Hash("Attack"));
    EXPECT_NE(AnimationHashConverter::Hash("Attack"), AnimationHashConverter::Hash("Run"));
}

// The id lives outside the element's own JSON: it is the key of the surrounding dictionary, handed
// over through SetId.
struct Reward : IId
{
    std::string m_Id;
    int m_Amount = 0;
    std::string GetId() const override { return m_Id; }
    void SetId(const std::string& id) override { m_Id = id; }
};

TEST(ConvertersTest, DictionaryEntriesBecomeIdentifiedElementsInOrder)
{
    // Neither function touches the id; the converter moves it between key and element. "item"
    // names the wrapper object around each element's value.
    const DictionaryToListConverter<Reward> converter(
        [](const JsonValue& v)
        {
            Reward r;
            r.m_Amount = v.at("amount").get<int>();
            return r;
        },
        [](const Reward& r) {
            return JsonValue{{"amount", r.m_Amount}};
        },
        "item");
    // "zeta" stands before "alpha" to show that the document's order is kept and keys are not
    // sorted.
    const JsonValue text = JsonValue::parse(R"({"zeta": {"item": {"amount": 5}}, "alpha": {"item": {"amount": 1}}})");
    const auto list = converter.ReadJson(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].m_Id, "zeta");
    EXPECT_EQ(list[1].m_Amount, 1);
    EXPECT_EQ(converter.WriteJson(list), text);
}

TEST(ListTreeTest, PositionalChildrenMustRunWithoutGaps)
{
    // Key "3" is missing between "2" and "4", so the children cannot form a list. The node's
    // params can still be read.
    const JsonValue node = JsonValue::parse(R"({"params": {"a": 1}, "childs": {"1": {}, "2": {}, "4": {}}})");
    EXPECT_EQ((*ListTree::Params(node))["a"], 1);
    EXPECT_THROW(ListTree::PositionalChildren(node), std::out_of_range);
    EXPECT_THROW(ListTree::Child(node, "colorsByElement"), std::out_of_range);
    // The keys are written in reverse: children are placed by number, so the one under "1" comes
    // first.
    const JsonValue good = JsonValue::parse(R"({"childs": {"2": {"params": {"n": 2}}, "1": {"params": {"n": 1}}}})");
    const auto children = ListTree::PositionalChildren(good);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ((*children[0])["params"]["n"], 1);
    // Absent params give a null pointer, whereas an absent named child throws.
    EXPECT_EQ(ListTree::Params(good), nullptr);
}

} // namespace
} // namespace GameDataTest
