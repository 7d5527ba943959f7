/*
 * Pins down the parts of the web commands that need no client: filling and escaping the script
 * text, the table of commands with its replace and save rules, and the JSON forms of answers and
 * of the stored queue. Arguments are escaped for a script literal and put into a command's
 * template, and the result is the code that the queue stores and sends. The tests share no state
 * and can run in any order.
 */
#include "social/web/CommandInfo.h"
#include "social/web/VesknetCommand.h"

#include <gtest/gtest.h>

using VeskNet::VesknetCommand;
using Command = VesknetCommand::Command;

// A second pass over the filled text would turn the first argument's {1} into b and give f('b',
// 'b').
TEST(WebCommandTable, FillsPlacesInOnePassAndEscapesForTheLiteral)
{
    // An argument that holds a place marker arrives as written, not filled again.
    EXPECT_EQ(VeskNet::FillPlaces("f('{0}', '{1}')", {"{1}", "b"}), "f('{1}', 'b')");
    // A place without an argument stays as it is instead of becoming empty or throwing.
    EXPECT_EQ(VeskNet::FillPlaces("f({0}, {2})", {"1"}), "f(1, {2})");
    struct Case
    {
        std::string text;
        std::string escaped;
    };
    // Both kinds of quote are escaped because templates use both around their places. U+2028 ends
    // a line in older JavaScript, where it would break a string literal; other text outside ASCII
    // passes unchanged.
    const Case cases[] = {
        {"plain", "plain"},
        {"it's", "it\\'s"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines\r", "two\\nlines\\r"},
        {"Привет", "Привет"},
        {"sep\u2028x", "sep\\u2028x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VeskNet::EscapeForScript(c.text), c.escaped) << c.text;
    EXPECT_EQ(VeskNet::FormatScore(1500.0f), "1500");
    EXPECT_EQ(VeskNet::FormatScore(12.5f), "12.5");
    // The usual six significant digits would print this as 1.23457e+06, so large scores need more
    // precision.
    EXPECT_EQ(VeskNet::FormatScore(1234567.0f), "1234567");
}

TEST(WebCommandTable, KnowsEveryCommandAndItsKind)
{
    EXPECT_EQ(VesknetCommand::All().size(), 22u);
    for (Command command : VesknetCommand::All())
        EXPECT_TRUE(VesknetCommand::GetCommand(command).starts_with("window.globalReactFunctions."));
    // 8 is a gap in the command numbers: a value without a table entry throws rather than yielding
    // an empty script.
    EXPECT_THROW(VesknetCommand::GetCommand(static_cast<Command>(8)), std::out_of_range);
    EXPECT_EQ(VesknetCommand::GetCommand(Command::RequestFailed),
              "window.globalReactFunctions.requestFailed('{0}', \"{1}\")");

    EXPECT_TRUE(VesknetCommand::CanReplace(Command::OpenFriends, Command::OpenLeaderBoards));
    EXPECT_TRUE(VesknetCommand::CanReplace(Command::SetSafeArea, Command::SetSafeArea));
    EXPECT_TRUE(VesknetCommand::CanReplace(Command::GetGuildInfo, Command::GetGuildInfo));
    // Each report counts on its own, so a waiting one must not be overwritten by the next.
    EXPECT_FALSE(VesknetCommand::CanReplace(Command::ReportAchievementProgress, Command::ReportAchievementProgress));
    EXPECT_FALSE(VesknetCommand::CanReplace(Command::AuthorizeAsGuest, Command::AuthorizeWithCustomId));
    EXPECT_FALSE(VesknetCommand::CanReplace(Command::SetConfig, Command::OpenFriends));
    // Checks the rule both ways: these four are stored, and each other command in the table is
    // not.
    for (Command command : VesknetCommand::All())
        EXPECT_EQ(VesknetCommand::NeedToSave(command),
                  command == Command::SendMessage || command == Command::ReportLeaderboardScores ||
                      command == Command::ReportAchievementProgress || command == Command::AddGuildExperience);
}

TEST(WebCommandTable, ReadsThePagesAnswersAndTheStoredQueue)
{
    auto failed = VeskNet::ResponseData::FromJson(R"~({"success": false, "error": {"code": 5, "message": ""}})~");
    ASSERT_TRUE(failed && failed->error);
    EXPECT_EQ(failed->error->code, 5);
    // A refusal that names no error counts as an unknown one.
    auto bare = VeskNet::ResponseData::FromJson(R"~({"success": false})~");
    ASSERT_TRUE(bare && bare->error);
    EXPECT_EQ(bare->error->code, 1);
    auto ok = VeskNet::ResponseData::FromJson(R"~({"success": true, "data": {"a": 1}})~");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->success);
    // The data is kept as JSON text and written again without spaces, so compare it with the
    // compact form.
    EXPECT_EQ(ok->data, R"~({"a":1})~");
    EXPECT_FALSE(VeskNet::ResponseData::FromJson("not json"));
    // Valid JSON that is no object is refused like broken text.
    EXPECT_FALSE(VeskNet::ResponseData::FromJson("[1]"));

    VeskNet::CommandsInfo stored;
    stored.m_Commands.push_back(std::make_shared<VeskNet::CommandInfo>(Command::SendMessage, "say('x')", false));
    stored.m_Commands.push_back(std::make_shared<VeskNet::CommandInfo>(Command::OpenFriends, "open()", true));
    // The exact text matters, since a later run reads what an earlier one stored: renaming a field
    // or renumbering a command breaks queues already saved. The start time is not part of it.
    const std::string expected = R"~({"m_Commands":[{"m_OpenWindow":false,"m_Code":"say('x')","m_Command":20},)~"
                                 R"~({"m_OpenWindow":true,"m_Code":"open()","m_Command":3}]})~";
    EXPECT_EQ(stored.ToJson(), expected);
    auto back = VeskNet::CommandsInfo::FromJson(stored.ToJson());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->m_Commands.size(), 2u);
    EXPECT_TRUE(back->m_Commands[1]->m_OpenWindow);
    EXPECT_FALSE(back->m_Commands[0]->StartedTime);
    // Entries that name no known command are skipped; a text that is no stored queue reads as nothing.
    const std::string mixed =
        R"~({"m_Commands":[{"m_Code":"a()","m_Command":999},{"m_Code":"b()","m_Command":41},7]})~";
    auto partial = VeskNet::CommandsInfo::FromJson(mixed);
    ASSERT_TRUE(partial);
    // 999 is unknown and 7 is no object, so one entry remains. It is read although it lacks
    // m_OpenWindow.
    ASSERT_EQ(partial->m_Commands.size(), 1u);
    EXPECT_EQ(partial->m_Commands[0]->m_Code, "b()");
    // A bad entry costs only itself, but m_Commands that is no array makes the whole text count as
    // unreadable.
    EXPECT_FALSE(VeskNet::CommandsInfo::FromJson("{\"m_Commands\": 3}"));
    EXPECT_FALSE(VeskNet::CommandsInfo::FromJson("{{"));
}
