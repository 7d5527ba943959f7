#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/QuestsFixture.h"
#include "player/dungeons/Dungeon.h"
#include "player/events/GameEventsConverter.h"
#include "player/events/QuestEvents.h"
#include "player/runes/Rune.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>

using Game::JsonValue;
using Game::Main::Rune;
using Game::Main::RuneStat;

namespace
{

/// A dungeon with Normal (5 levels), Hard (3) and Hell (1), standing in a list of its type.
struct TestDungeon
{
    TestDungeon(const std::string& name, DungeonType type)
    {
        dungeon.m_DungeonName = name;
        dungeon.m_DungeonType = type;
        // The difficulties are stored in the order of their enum values, which Level relies on
        // when it turns a difficulty into an index.
        for (auto [difficulty, levels] :
             {std::pair{Difficulty::Normal, 5}, {Difficulty::Hard, 3}, {Difficulty::Hell, 1}})
        {
            auto made = std::make_unique<DungeonDifficulty>(difficulty, std::vector<DungeonLevel>(levels),
                                                            DropInLevel(), 1.0f, 1.0f);
            // The back pointer aims into this very object, so a TestDungeon has to stay where it
            // was built; moving it would leave the pointer on the old one.
            made->m_Dungeon = &dungeon;
            difficulties.push_back(std::move(made));
        }
    }
    DungeonLevel* Level(Difficulty difficulty, int order)
    {
        // Both numbers start from 1: Hard level 3 is difficulties[1] and m_Levels[2]. There is no
        // range check, so the order must stay within 5, 3 or 1 levels for Normal, Hard and Hell.
        return &difficulties[static_cast<size_t>(difficulty) - 1]->m_Levels[static_cast<size_t>(order) - 1];
    }

    Dungeon dungeon;
    std::vector<std::unique_ptr<DungeonDifficulty>> difficulties;
};

// The members are public because the lambdas live in the class that TEST_F derives from this one,
// and C++ refuses them a protected base member through a QuestTasksTest reference.
class QuestTasksTest : public QuestsFixture
{
public:
    // The table's cases act on the fixture from outside.
    using ProfileFixture::m_Events;
    using ProfileFixture::m_Host;
    using ProfileFixture::Profile;
    using QuestsFixture::Give;

    QuestTasksTest()
    {
        // The social flags set by the table go to a file in the scratch folder instead of the main
        // preferences.
        m_Prefs.Open(m_Scratch.Path() / "prefs.json");
        Game::Utils::PlayerPrefsHelper::Init(m_Prefs, nullptr);
        m_Catalogue.LoadEvents(
            Game::Utils::Json::Converters::GameEventsConverter::ReadJson(ReadFixture("events.json")));
        m_Host.m_EventsCatalogue = &m_Catalogue;
    }
    ~QuestTasksTest() override
    {
        // The fixture's own members are destroyed before those of its base class, so the host
        // would be left with a pointer to a dead catalogue. The preferences helper likewise goes
        // back to the main store before m_Prefs disappears.
        m_Host.m_EventsCatalogue = nullptr;
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    }

    /// One quest, id 1, with the task; quest 2 of the same list is there for the tasks that follow other quests.
    void StartWith(QuestListType list, const std::string& task)
    {
        const std::string name(Game::Utils::ToStringCached(list));
        // The reward of 7 gems is what the loop measures. Quest 2 needs one rune upgrade, so in
        // the CompleteAllOtherQuests row that single event completes quest 2 and, through it,
        // quest 1.
        Start(R"({")" + name + R"(": {
            "1": {"id": 1, "questListType": ")" +
              name + R"(", "tasks": [)" + task + R"(],
                  "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 7}]}},
            "2": {"id": 2, "questListType": ")" +
              name + R"(", "tasks": [{"taskType": "UpgradeRune", "id": 1}]}}})");
        // Event quests are not given at the start, so this one is handed to the player here.
        if (list == QuestListType::EventsQuests)
            Quests().TryToGiveNewQuest(QuestsManager::GetQuest(list, 1), &Profile());
    }
    QuestBase* Quest()
    {
        // The catalogue of this test holds a single list, so its first key tells which list quest
        // 1 belongs to.
        return QuestsManager::GetQuest(m_List.begin().key() == "EventsQuests"
                                           ? QuestListType::EventsQuests
                                           : Game::Utils::EnumHelper::ParseEnum<QuestListType>(m_List.begin().key()),
                                       1);
    }

    // Team 0 is the player's side; a case passes 1 for a lost match.
    void Win(DungeonLevel* level, GameMode mode = GameMode::BossFight, int victoryTeam = 0)
    {
        m_Events.OnMatchOver(victoryTeam, 0, mode, level, &Profile(), nullptr, 0, 60, false, 1.0f, false);
    }
    static std::shared_ptr<Rune> MakeRune(int slot, RuneType type, int grade = 3, int level = 0)
    {
        return std::make_shared<Rune>(grade, GeneralQuality::Common, slot, level, type,
                                      RuneStat(RuneCharacteristic::ATKPlus, 10), std::nullopt, std::vector<RuneStat>{});
    }
    void Wear(MyMonster* monster, const std::shared_ptr<Rune>& rune)
    {
        // The rune has to belong to the profile before a monster can wear it. A failed ASSERT
        // leaves this function but not its caller, so the calling case runs on.
        ASSERT_EQ(Profile().AddRuneFromOutside(rune), VeskErrors::NoError);
        ASSERT_EQ(Profile().PutOnRune(rune, monster), VeskErrors::NoError);
    }
    /// The monster that wears a rune in slot 2.
    MyMonster* Wearer()
    {
        // The completing step runs after a restart, so the monster is searched for in the profile
        // instead of being kept by pointer from the earlier step.
        for (const auto& [id, monster] : Profile().GetAllMonsters())
            if (monster->GetRune(2))
                return monster;
        return nullptr;
    }
    // The result is an address with no monster behind it. It serves to tell one field monster from
    // another and must not be dereferenced; i runs from 0 to 3.
    MonsterOnTheField* Field(int i) { return reinterpret_cast<MonsterOnTheField*>(&m_FieldSlots[i]); }

    // Declared before m_Prefs, so the folder is removed after the preferences that live in it are
    // destroyed.
    Orv::Test::TempFolder m_Scratch;
    Engine::Preferences m_Prefs;
    Game::Events::GameEventsManager m_Catalogue;
    TestDungeon m_Story{"Crypt", DungeonType::Story};
    TestDungeon m_Bonus{"Vault", DungeonType::Dungeon};
    int m_FieldSlots[4] = {};
};

struct KindCase
{
    const char* task;
    /// Bus events that must not count; then those that complete the task.
    std::function<void(QuestTasksTest&)> ignored;
    // Runs three times for each case, once to complete the task and once after each later restart,
    // so it must work on a profile it has already changed.
    std::function<void(QuestTasksTest&)> completes;
    QuestListType list = QuestListType::Quests;
};

// For the kinds whose row has no near miss to offer.
const std::function<void(QuestTasksTest&)> NOTHING = [](QuestTasksTest&) {};

TEST_F(QuestTasksTest, EachKindCompletesFromItsBusEventsAndPaysOnceAcrossRestarts)
{
    using T = QuestTasksTest;
    const KindCase cases[] = {
        {R"({"taskType": "KillMonsters", "id": 1, "elementType": "Water"})",
         [](T& t)
         {
             // Slot 0 is the player's own monster, whose death must not count even with matching
             // data. Imp_Fire in slot 1 fails on the element. The task expects Knight_Fire to
             // count as Water, so the element is not to be read from the name.
             t.m_Host.m_MyFieldMonster = t.Field(0);
             t.m_Host.m_FieldData = t.Give("Imp_Fire", 1, 1);
             t.m_Events.MonsterWasKilled(t.Field(1));
             t.m_Host.m_FieldData = t.Give("Knight_Fire", 3, 1);
             t.m_Events.MonsterWasKilled(t.Field(0));
         },
         [](T& t)
         {
             t.m_Host.m_FieldData = t.Give("Knight_Fire", 3, 1);
             t.m_Events.MonsterWasKilled(t.Field(1));
         }},
        {R"({"taskType": "SummonMonsters", "id": 1, "count": 2, "grade": 2})",
         [](T& t) { t.m_Events.NewScrollMonsterWasSummoned({t.Give("Imp_Fire", 1, 1)}, nullptr); },
         [](T& t) {
             // One event carries two monsters and has to count as 2, not as 1.
             t.m_Events.NewScrollMonsterWasSummoned({t.Give("Imp_Fire", 2, 1), t.Give("Imp_Fire", 2, 1)}, nullptr);
         }},
        {R"({"taskType": "PowerUpMonsters", "id": 1})", NOTHING,
         [](T& t) { t.m_Events.MonsterPowerUpWithPreviousState(t.Give("Imp_Fire", 1, 1), 1, 1); }},
        {R"({"taskType": "AwakeMonsters", "id": 1, "grade": 2})",
         [](T& t) { t.m_Events.MonsterAwakened(t.Give("Imp_Fire", 1, 1)); },
         [](T& t) { t.m_Events.MonsterAwakened(t.Give("Imp_Fire", 2, 1)); }},
        {R"({"taskType": "EvolveMonsters", "id": 1, "grade": 3})",
         [](T& t) { t.m_Events.MonsterEvolved(t.Give("Imp_Fire", 2, 1)); },
         [](T& t) { t.m_Events.MonsterEvolved(t.Give("Imp_Fire", 3, 1)); }},
        {R"({"taskType": "ResourcesSpend", "id": 1, "count": 100, "resourceType": "Magic"})",
         [](T& t)
         {
             // The 30 spent here and the 80 after the restart make 110 of 100, so the row
             // completes only if the 30 survived the reload. The 500 given covers 30 and three
             // runs of 80, 270 in total.
             t.Profile().GiveResources(OneResource(ResourceType::Magic, 500));
             ASSERT_EQ(t.Profile().TryToTakeResource(ResourceType::Magic, 30), VeskErrors::NoError);
         },
         [](T& t) { ASSERT_EQ(t.Profile().TryToTakeResource(ResourceType::Magic, 80), VeskErrors::NoError); }},
        {R"({"taskType": "ResourcesEarn", "id": 1, "count": 50, "resourceType": "Magic"})",
         [](T& t) { ASSERT_EQ(t.Profile().TryToTakeResource(ResourceType::Magic, 80), VeskErrors::NoError); },
         [](T& t) { t.Profile().GiveResources(OneResource(ResourceType::Magic, 50)); }},
        {R"({"taskType": "CompleteDungeon", "id": 1, "dungeonName": "Vault", "difficulty": "Hard", "level": 3})",
         [](T& t)
         {
             // Each win misses by one condition: level 2 is below 3, Normal is below Hard, Crypt
             // is another dungeon, practice does not count, and team 1 won the last match. Hell 1
             // then completes the task, because a higher difficulty outweighs the lower level
             // number.
             t.Win(t.m_Bonus.Level(Difficulty::Hard, 2));
             t.Win(t.m_Bonus.Level(Difficulty::Normal, 5));
             t.Win(t.m_Story.Level(Difficulty::Hard, 3));
             t.Win(t.m_Bonus.Level(Difficulty::Hard, 3), GameMode::Practice);
             t.Win(t.m_Bonus.Level(Difficulty::Hard, 3), GameMode::BossFight, 1);
         },
         [](T& t) { t.Win(t.m_Bonus.Level(Difficulty::Hell, 1)); }},
        {R"({"taskType": "CompleteStory", "id": 1, "dungeonName": "Crypt", "count": 2})",
         [](T& t) { t.Win(t.m_Bonus.Level(Difficulty::Normal, 1)); },
         [](T& t)
         {
             // The task names neither difficulty nor level, so wins on Normal and on Hell both
             // count towards 2.
             t.Win(t.m_Story.Level(Difficulty::Normal, 1));
             t.Win(t.m_Story.Level(Difficulty::Hell, 1));
         }},
        {R"({"taskType": "CompleteAllOtherQuests", "id": 1})", NOTHING,
         [](T& t) { t.m_Events.OnRuneWasUpgraded(&t.Profile(), nullptr, MakeRune(1, RuneType::Speed)); }},
        {R"({"taskType": "LevelUp", "id": 1, "count": 2})", [](T& t) { t.Profile().SetPlayerLevel(1); },
         [](T& t) { t.Profile().SetPlayerLevel(2); }},
        {R"({"taskType": "Social", "id": 1, "social": "discord"})",
         [](T& t)
         {
             Game::Utils::PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, true);
             t.m_Events.OnVeskNetConnected(&t.Profile());
         },
         [](T& t)
         {
             // The flag has to be set before the event. The call does not say which network was
             // connected, so the stored flag is what tells discord from email.
             Game::Utils::PlayerPrefsHelper::SetSocialConnected(SocialNetwork::discord, true);
             t.m_Events.OnSocialNetworkConnected(&t.Profile(), nullptr);
         }},
        {R"({"taskType": "EventPoints", "id": 1, "count": 30})",
         [](T& t)
         {
             // The 40 points would be enough for the target of 30, but they belong to an event
             // tied to quest 2.
             auto info = std::make_shared<Game::Events::PointsDependedQuestEventInfo>();
             info->QuestId = 2;
             auto other = std::make_shared<Game::Events::PointsDependedQuestEvent>();
             other->SetInfo(info, nullptr);
             t.m_Events.QuestEventPointsChanged(other, 40);
         },
         [](T& t)
         {
             auto info = std::make_shared<Game::Events::PointsDependedQuestEventInfo>();
             info->QuestId = 1;
             auto own = std::make_shared<Game::Events::PointsDependedQuestEvent>();
             own->SetInfo(info, nullptr);
             t.m_Events.QuestEventPointsChanged(own, 10);
             t.m_Events.QuestEventPointsChanged(own, 30);
         },
         QuestListType::EventsQuests},
        {R"({"taskType": "EnterStory", "id": 1})",
         [](T& t) { t.m_Events.OnDungeonEnter(t.m_Bonus.Level(Difficulty::Normal, 1), &t.Profile()); },
         [](T& t) { t.m_Events.OnDungeonEnter(t.m_Story.Level(Difficulty::Normal, 1), &t.Profile()); }},
        {R"({"taskType": "EnterDungeon", "id": 1})",
         [](T& t) { t.m_Events.OnDungeonEnter(t.m_Story.Level(Difficulty::Normal, 1), &t.Profile()); },
         [](T& t) { t.m_Events.OnDungeonEnter(t.m_Bonus.Level(Difficulty::Normal, 1), &t.Profile()); }},
        {R"({"taskType": "UpgradeRune", "id": 1, "count": 2})", NOTHING,
         [](T& t)
         {
             t.m_Events.OnRuneWasUpgraded(&t.Profile(), nullptr, MakeRune(1, RuneType::Speed));
             t.m_Events.OnRuneWasUpgraded(&t.Profile(), nullptr, MakeRune(2, RuneType::Speed));
         }},
        {R"({"taskType": "LevelUpHero", "id": 1, "count": 2, "level": 10})",
         [](T& t) { t.m_Events.MyMonsterLevelChanged(t.Give("Imp_Fire", 1, 9), 8); },
         [](T& t)
         {
             MyMonster* strong = t.Give("Imp_Fire", 1, 10);
             // The same monster may count twice, as each event finds it at level 10. The level 9
             // monster above falls one short.
             t.m_Events.MyMonsterLevelChanged(strong, 9);
             t.m_Events.MyMonsterLevelChanged(strong, 1);
         }},
        {R"({"taskType": "EquipRunes", "id": 1, "count": 3, "grade": 3})",
         [](T& t)
         {
             // The grade 2 rune is too low, so slots 2 and 3 bring the task to 2 of 3 before the
             // restart.
             MyMonster* wearer = t.Give("Imp_Fire", 1, 1);
             t.Wear(wearer, MakeRune(1, RuneType::Speed, 2));
             t.Wear(wearer, MakeRune(2, RuneType::Speed, 3));
             t.Wear(wearer, MakeRune(3, RuneType::Speed, 3));
         },
         [](T& t)
         {
             MyMonster* wearer = t.Wearer();
             ASSERT_TRUE(wearer);
             // Slot 4 supplies the third rune. The completion has to hold when that rune is taken
             // off and another is put on.
             t.Wear(wearer, MakeRune(4, RuneType::Speed, 3));
             t.Profile().TakeOffRune(4, wearer);
             t.Wear(wearer, MakeRune(4, RuneType::Speed, 3));
         }},
        {R"({"taskType": "EquipRunes246", "id": 1, "count": 2})",
         [](T& t)
         {
             MyMonster* wearer = t.Give("Imp_Fire", 1, 1);
             for (int slot : {1, 3, 5})
                 t.Wear(wearer, MakeRune(slot, RuneType::Speed));
         },
         [](T& t)
         {
             // A new monster on each run has slots 2 and 6 free, whatever earlier runs have
             // filled.
             MyMonster* wearer = t.Give("Imp_Fire", 1, 1);
             t.Wear(wearer, MakeRune(2, RuneType::Speed));
             t.Wear(wearer, MakeRune(6, RuneType::Speed));
         }},
        {R"({"taskType": "GetRune", "id": 1, "runeType": "Speed", "grade": 4})",
         [](T& t)
         {
             // The first rune has the right type but grade 3, the second a sufficient grade but
             // the wrong type. Grade 5 of Speed passes later, so the grade is a minimum.
             ASSERT_EQ(t.Profile().AddRuneFromOutside(MakeRune(1, RuneType::Speed, 3)), VeskErrors::NoError);
             ASSERT_EQ(t.Profile().AddRuneFromOutside(MakeRune(1, RuneType::Vampire, 5)), VeskErrors::NoError);
         },
         [](T& t) { ASSERT_EQ(t.Profile().AddRuneFromOutside(MakeRune(1, RuneType::Speed, 5)), VeskErrors::NoError); }},
        {R"({"taskType": "CompleteStory1Hero", "id": 1, "dungeonName": "Crypt"})",
         [](T& t)
         {
             // A monster in the team spoils the win; the same win counts once that monster is
             // deactivated.
             ASSERT_EQ(t.Profile().ActivateMonster(t.Give("Imp_Fire", 1, 1), 0), VeskErrors::NoError);
             t.Win(t.m_Story.Level(Difficulty::Normal, 1));
         },
         [](T& t)
         {
             t.Profile().DeactivateMonster(t.Profile().GetTeam()[0]);
             t.Win(t.m_Story.Level(Difficulty::Normal, 1));
         }},
        {R"({"taskType": "CompleteStory1Hero3lvl1", "id": 1, "dungeonName": "Crypt"})",
         [](T& t) { t.Win(t.m_Story.Level(Difficulty::Normal, 1)); },
         [](T& t)
         {
             for (int slot = 0; slot < 3; ++slot)
             {
                 MyMonster* fresh = t.Give("Imp_Fire", 1, 1);
                 // A little experience must not stop the monster from passing as level 1.
                 fresh->AddExperience(1, false);
                 ASSERT_EQ(t.Profile().ActivateMonster(fresh, slot), VeskErrors::NoError);
             }
             t.Win(t.m_Story.Level(Difficulty::Normal, 1));
         }},
        {R"({"taskType": "CompleteStoryWithBooster", "id": 1, "dungeonName": "Crypt"})",
         [](T& t) { t.Win(t.m_Story.Level(Difficulty::Normal, 1)); },
         [](T& t)
         {
             t.Profile().StartLocalEvent("xp2");
             t.Win(t.m_Story.Level(Difficulty::Normal, 1));
         }},
        {R"({"taskType": "CompleteTutorial", "id": 1})", [](T& t) { t.m_Events.PlayerCompletedTutorial(&t.Profile()); },
         [](T& t)
         {
             // The event alone does not count while the host still asks for the tutorial, so the
             // flag changes first.
             t.m_Host.m_NeedTutorial = false;
             t.m_Events.PlayerCompletedTutorial(&t.Profile());
         }},
        {R"({"taskType": "EnterArena", "id": 1})", NOTHING, [](T& t) { t.m_Events.OnArenaEnter(&t.Profile()); }},
        {R"({"taskType": "WinInArena", "id": 1})",
         [](T& t) { t.m_Events.OnArenaOver(1, &t.Profile(), false, 30, 1.0f, false); },
         [](T& t) { t.m_Events.OnArenaOver(0, &t.Profile(), false, 30, 1.0f, false); }},
    };
    // A new task type without a row stops the build. Only the number of rows is compared, so a row
    // must not repeat a kind.
    static_assert(std::size(cases) == static_cast<size_t>(TaskType::Count));

    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.task);
        // The tutorial row leaves this flag off, so it is turned on again for each case.
        m_Host.m_NeedTutorial = true;
        StartWith(c.list, c.task);
        QuestBase* quest = Quest();
        ASSERT_TRUE(quest && Quests().HasQuest(c.list, 1));
        // An unknown type name is read as KillMonsters, so printing the type back catches a
        // misspelt row that would otherwise test the wrong kind.
        EXPECT_EQ(Game::Utils::ToStringCached(quest->m_Tasks[0]->m_TaskType),
                  JsonValue::parse(c.task)["taskType"].get<std::string>());
        c.ignored(*this);
        EXPECT_FALSE(quest->IsQuestCompleted());
        Restart();
        quest = Quest();
        EXPECT_FALSE(quest->IsQuestCompleted()) << "not after a restart either";
        c.completes(*this);
        ASSERT_TRUE(quest->IsQuestCompleted());
        EXPECT_FALSE(quest->m_Tasks[0]->IsTaskActive()) << "a completed task stops listening";

        const int gems = Gems();
        Quests().ClaimQuest(c.list, 1);
        EXPECT_EQ(Gems(), gems + 7);
        // The first restart loads a save made by a quest claimed live, the second a save made by a
        // quest that was itself loaded as claimed.
        for (int restart = 0; restart < 2; ++restart)
        {
            Restart();
            quest = Quest();
            Quests().ClaimQuest(c.list, 1);
            c.completes(*this);
            EXPECT_TRUE(quest->IsQuestClaimed());
            EXPECT_FALSE(quest->IsQuestCompleted());
            EXPECT_FALSE(quest->m_Tasks[0]->IsTaskActive());
            Quests().ClaimQuest(c.list, 1);
            EXPECT_EQ(Gems(), gems + 7) << "paid once";
        }
        // The flags live in the preferences and not in the profile, so a new profile would still
        // see them in the next case.
        Game::Utils::PlayerPrefsHelper::SetSocialConnected(SocialNetwork::email, false);
        Game::Utils::PlayerPrefsHelper::SetSocialConnected(SocialNetwork::discord, false);
    }
}

} // namespace
