/*
 * Checks how quest and task JSON turns into objects, and how tasks describe themselves to the
 * player. One group reads whole catalogues and separates entries that are skipped with an error
 * from values that make the read throw. Another looks at the defaults and fallbacks of single
 * tasks. The last installs a made-up text table, so that a description reveals both the key a task
 * chose and the arguments it filled in.
 */
#include "gamedata/localization/LocalizeHelper.h"
#include "player/QuestsFixture.h"
#include "player/balance/ItemRunes.h"
#include "player/dungeons/Dungeon.h"
#include "player/quests/TasksConverter.h"
#include "player/quests/TasksDungeons.h"
#include "player/quests/TasksMonsters.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Game::JsonValue;
using Game::Utils::Json::Converters::QuestsConverter;

namespace
{

// The task belongs to no quest; a test that needs an owner calls Init itself.
std::unique_ptr<TaskBase> Task(const char* json)
{
    return QuestsManager::TasksConverter::ReadTask(JsonValue::parse(json));
}

TEST(QuestsConverterTest, ReadsQuestsWithRewardsAndSkipsThoseWithoutTasksOrWithAnotherId)
{
    LogCapture log;
    const auto lists = QuestsConverter::ReadJson(JsonValue::parse(R"({
      "DailyQuests": {
        "5": {"id": 5, "parentQuestId": 4, "playerLevel": 3, "x": 1.5, "y": -2, "iconName": "star",
              "tasks": [{"taskType": "EnterArena", "id": 7, "count": 4}],
              "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 100},
                                       {"resourceType": "EventPoint", "resourceAmount": 5}]},
              "items": [{"dropType": "Monster", "name": "Imp_Fire", "count": 3},
                        {"dropType": "Rune", "runeType": "Speed", "gradeProbability": "10,90", "count": 2},
                        {"dropType": "Event", "eventName": "xp2"}, {"dropType": "Resource"}, {}]},
        "6": {"id": 6, "tasks": []},
        "7": {"id": 8, "tasks": [{"taskType": "EnterArena", "id": 1}]}
      },
      "Nonsense": {"1": {"id": 1, "questListType": "DailyQuests", "tasks": [{"taskType": "EnterArena", "id": 1}]}}
    })"));
    // Both lists are kept in the order of the JSON, which the index access below depends on, and
    // the unknown list name does not drop its quest.
    ASSERT_EQ(lists->size(), 2u);
    const QuestMap& dailies = (*lists)[0].second;
    // Quest 6 has no tasks and quest 7 carries id 8, so both are left out while quest 5 beside
    // them is still read.
    ASSERT_EQ(dailies.Count(), 1);
    const QuestBase& quest = *dailies.Find(5);
    EXPECT_EQ(quest.m_QuestType, QuestListType::DailyQuests) << "from the list it stands in";
    EXPECT_EQ((std::tuple(quest.m_ParentQuestId, quest.m_PlayerLevel, quest.m_PosX, quest.m_PosY, quest.m_IconName)),
              (std::tuple(4, 3, 1.5f, -2.0f, std::string("star"))));
    ASSERT_EQ(quest.m_Tasks.size(), 1u);
    EXPECT_EQ(quest.m_Tasks[0]->m_TaskId, 7);
    // The addresses are compared because a quest moved after its tasks were read would leave them
    // pointing at its old place.
    EXPECT_EQ(quest.m_Tasks[0]->m_ParentQuest, &quest);
    ASSERT_EQ(quest.m_Reward.Resources().size(), 2u);
    EXPECT_EQ(quest.m_Reward.Resources()[1].m_Type, ResourceType::EventPoint);
    ASSERT_EQ(quest.m_Items.size(), 5u);
    // A cast to a reference throws when the item has another type, so a wrong class fails the test
    // here.
    EXPECT_EQ(dynamic_cast<const DungeonMonster&>(*quest.m_Items[0]).m_Count, 3);
    const auto& runes = dynamic_cast<const ItemRunes&>(*quest.m_Items[1]);
    // The text "10,90" becomes two numbers. The quality was not given and has to stay absent,
    // which differs from an empty list.
    EXPECT_EQ((std::tuple(runes.m_RuneType, runes.m_Count, runes.m_GradeProbability.value_or(std::vector<float>()),
                          runes.m_QualityProbability.has_value())),
              (std::tuple(static_cast<int>(RuneType::Speed), 2, std::vector<float>{10, 90}, false)));
    EXPECT_EQ(quest.m_Items[2]->m_ItemType, DropType::Event);
    // The last item is an empty object, which is kept and reads as a Resource.
    EXPECT_EQ(quest.m_Items[4]->m_ItemType, DropType::Resource);
    // The quest itself says DailyQuests, but the list it stands in decides, even when that list's
    // name is unknown.
    EXPECT_EQ((*lists)[1].second.Find(1)->m_QuestType, QuestListType::Quests) << "an unknown list reads as Quests";
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error, "has no tasks and is skipped") == 1);
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error, "is listed as 7 and is skipped") == 1);
}

TEST(QuestsConverterTest, AMalformedValueFailsTheWholeList)
{
    // The texts go from the outside in: a wrong root, a list that is an array, a key that is no
    // number, a text id, tasks as an object, a text count, a Gemz resource and an item that is a
    // number. Unlike a quest without tasks, none of these is skipped quietly.
    for (
        const char* text :
        {R"([])", R"({"Quests": []})", R"({"Quests": {"x": {"id": 1}}})",
         R"({"Quests": {"1": {"id": "one", "tasks": [{"taskType": "EnterArena"}]}}})",
         R"({"Quests": {"1": {"id": 1, "tasks": {}}}})",
         R"({"Quests": {"1": {"id": 1, "tasks": [{"taskType": "EnterArena", "count": "2"}]}}})",
         R"({"Quests": {"1": {"id": 1, "tasks": [{"taskType": "EnterArena"}], "reward": {"resources": [{"resourceType": "Gemz"}]}}}})",
         R"({"Quests": {"1": {"id": 1, "tasks": [{"taskType": "EnterArena"}], "items": [3]}}})"})
        EXPECT_THROW(QuestsConverter::ReadJson(JsonValue::parse(text)), std::exception) << text;
}

TEST(QuestsConverterTest, TasksTakeTheirKindsDefaults)
{
    LogCapture log;
    const auto unknown = Task(R"({"taskType": "Dance", "id": 2})");
    // An unknown type name falls back to this class. The check has to come first, since the
    // static_cast below relies on it.
    ASSERT_TRUE(dynamic_cast<const QuestsManager::TaskKillMonsters*>(unknown.get()));
    const auto& kill = static_cast<const QuestsManager::TaskKillMonsters&>(*unknown);
    EXPECT_EQ((std::tuple(kill.m_ElementType, kill.m_Idle, kill.m_Count)), (std::tuple(ElementType::None, false, 1)));

    const auto bad = Task(R"({"taskType": "Count", "id": 3})");
    // Count parses as a type name but has no task class, so a plain TaskBase comes back. Comparing
    // typeid demands exactly that class, where a dynamic_cast would also accept a derived one.
    EXPECT_EQ(typeid(*bad), typeid(TaskBase));
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error, "NO TASK TYPE Count") == 1);
    EXPECT_FALSE(bad->IsTaskCompleted());

    const auto story = Task(R"({"taskType": "EnterStory"})");
    const auto dungeon = Task(R"({"taskType": "EnterDungeon"})");
    // Both kinds share one class and differ in the dungeon type set when the task is read.
    EXPECT_EQ(dynamic_cast<const QuestsManager::TaskEnterDungeon&>(*story).m_DungeonType, DungeonType::Story);
    EXPECT_EQ(dynamic_cast<const QuestsManager::TaskEnterDungeon&>(*dungeon).m_DungeonType, DungeonType::Dungeon);
}

class QuestDescriptionsTest : public QuestsFixture
{
protected:
    QuestDescriptionsTest()
    {
        Game::LocalTable table;
        // Each text is its own key without the first three characters, followed by four
        // placeholders: qs_LevelUp gives "LevelUp:{0}|{1}|{2}|{3}". A placeholder left in the
        // result shows that the task passed no argument for it.
        for (const char* key : {"qs_KillMonsters0",        "qs_KillMonsters1",  "qs_SummonMonsters_name",
                                "qs_SummonMonsters_grade", "qs_SummonMonsters", "qs_LevelUp",
                                "qs_EquipRunes_pp2",       "qs_EquipRunes_pp",  "qs_EquipRunes_pp3",
                                "qs_EquipRunes3",          "qs_EquipRunes",     "qs_EquipRunes2",
                                "qs_EquipRunes2463",       "qs_GetRune",        "qs_GetRune_grade",
                                "qs_GetRune_set",          "qs_GetRune_any",    "qs_CompleteDungeon_level",
                                "qs_CompleteTutorial",     "qs_EnterArena"})
            table[key] = std::string(key + 3) + ":{0}|{1}|{2}|{3}";
        table["Imp_Fire"] = "Imp";
        // This text takes another translated name, so Vault ends up as "Keeper of the Vault".
        table["KeeperOf"] = "Keeper of {0}";
        table["Vault"] = "the Vault";
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(std::move(table)));
    }
    // The table is shared by the whole process, so it is reset to keep it from reaching other
    // tests.
    ~QuestDescriptionsTest() override { Game::LocalizeHelper::Reset(); }
};

TEST_F(QuestDescriptionsTest, EachKindDescribesItselfWithItsKeyAndArguments)
{
    const std::string speed = Game::LocalizeHelper::GetRuneNameLocalization(static_cast<int>(RuneType::Speed));
    // The fields that are set decide the key. A monster name with a translation wins over the
    // grade, while Nobody has none and falls back to the grade text. EquipRunes with type, level
    // and grade takes pp2; without the grade it takes pp. The order of arguments depends on the
    // key too: EquipRunes2 puts the rune type before the grade, GetRune the grade before the type.
    // The final digit of KillMonsters is 1 for idle and 0 otherwise.
    const std::pair<const char*, std::string> cases[] = {
        {R"({"taskType": "KillMonsters", "count": 5})", "KillMonsters0:5|{1}|{2}|{3}"},
        {R"({"taskType": "KillMonsters", "idle": true})", "KillMonsters1:1|{1}|{2}|{3}"},
        {R"({"taskType": "SummonMonsters", "name": "Imp_Fire", "grade": 2})", "SummonMonsters_name:1|Imp|{2}|{3}"},
        {R"({"taskType": "SummonMonsters", "name": "Nobody", "grade": 2})", "SummonMonsters_grade:1|2|{2}|{3}"},
        {R"({"taskType": "SummonMonsters", "count": 4})", "SummonMonsters:4|{1}|{2}|{3}"},
        {R"({"taskType": "LevelUp", "count": 5})", "LevelUp:6|{1}|{2}|{3}"},
        {R"({"taskType": "EquipRunes", "count": 2, "runeType": "Speed", "level": 3, "grade": 4})",
         "EquipRunes_pp2:2|" + speed + "|3|4"},
        {R"({"taskType": "EquipRunes", "count": 2, "runeType": "Speed", "level": 3})",
         "EquipRunes_pp:2|" + speed + "|3|{3}"},
        {R"({"taskType": "EquipRunes", "count": 2, "grade": 4, "level": 3})", "EquipRunes_pp3:2|4|3|{3}"},
        {R"({"taskType": "EquipRunes", "count": 2, "grade": 4})", "EquipRunes3:2|4|{2}|{3}"},
        {R"({"taskType": "EquipRunes", "count": 2, "runeType": "Speed"})", "EquipRunes:2|" + speed + "|{2}|{3}"},
        {R"({"taskType": "EquipRunes", "count": 2, "runeType": "Speed", "grade": 4})",
         "EquipRunes2:2|" + speed + "|4|{3}"},
        {R"({"taskType": "EquipRunes246", "count": 3, "grade": 2})", "EquipRunes2463:3|2|{2}|{3}"},
        {R"({"taskType": "GetRune", "count": 2, "runeType": "Speed", "grade": 4})", "GetRune:2|4|" + speed + "|{3}"},
        {R"({"taskType": "GetRune", "count": 2, "grade": 4})", "GetRune_grade:2|4|{2}|{3}"},
        {R"({"taskType": "GetRune", "count": 2, "runeType": "Speed"})", "GetRune_set:2|" + speed + "|{2}|{3}"},
        {R"({"taskType": "GetRune", "count": 2})", "GetRune_any:2|{1}|{2}|{3}"},
        {R"({"taskType": "CompleteDungeon", "dungeonName": "Vault", "level": 2})",
         "CompleteDungeon_level:Keeper of the Vault|2|{2}|{3}"},
        {R"({"taskType": "CompleteTutorial"})", "CompleteTutorial:{0}|{1}|{2}|{3}"},
        {R"({"taskType": "EnterArena", "count": 3})", "EnterArena:3|{1}|{2}|{3}"},
    };
    // The tasks are described without a quest or a player, so the text has to come from the task's
    // own fields.
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(Task(json)->GetLocalizedTaskDescription(), expected) << json;

    auto bad = Task(R"({"taskType": "Count"})");
    QuestBase owner;
    owner.m_QuestId = 9;
    // The fallback text ends with the quest's id, so the task needs its owner first.
    bad->Init(&owner);
    EXPECT_EQ(bad->GetLocalizedTaskDescription(), "THIS TASK IS REALLY BAD! 9");
    // The addition shows progress over count, and a task just read stands at 0 of 3.
    EXPECT_EQ(Task(R"({"taskType": "EnterArena", "count": 3})")->GetTaskAddition(), " (0/3)");
}

} // namespace
