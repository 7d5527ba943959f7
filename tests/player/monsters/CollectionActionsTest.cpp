/*
 * Exercises the player's monster and rune collection through the actions of the profile, checking
 * the returned error, the price taken and the state left behind. Each test starts from a new
 * profile with two monsters, ids 1 and 2, ten places and 100000 magic, and adds what it needs with
 * Give and MakeRune. Refusals are checked against the saved document or the resource counts, since
 * a refused action must cost nothing. Tests that load a save into a second profile carry ids and
 * copied values over, because monster pointers belong to the first.
 */
#include "player/CollectionLists.h"
#include "player/ProfileFixture.h"
#include "player/balance/SummonClass.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonsterCheat.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/runes/RunesInfo.h"
#include "player/shop/ShopProduct.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Game::JsonValue;
using Game::Main::Rune;
using Game::Main::RuneStat;

namespace
{

class CollectionActionsTest : public ProfileFixture
{
protected:
    CollectionActionsTest()
    {
        // The parameters must be installed before the profile is made, as the new profile takes
        // its places and first monsters from them. Ten places are few enough for the summon test
        // to run out.
        auto meta = MakeMeta();
        meta->m_HeroSlots.m_Params.m_Default = 10;
        meta->m_TutorialData.m_TutorialWaves = {{{"Imp_Fire", 1, 1, 0}, {"Golem_Fire", 2, 1, 0}}};
        BasicParams::InitParams(meta);
        InstallCollectionLists();
        Profile().MakeNewProfile();
        Profile().SetResources(ResourceType::Magic, 100000);
    }
    // The monster catalogue is shared static state, so it is cleared to keep it from reaching the
    // next test.
    ~CollectionActionsTest() override { MonstersManager::Reset(); }

    // The monster joins the collection and takes a place there; the pointer is only borrowed. If
    // the summon is refused the expectation fails without ending the test, and the result may be
    // null.
    MyMonster* Give(const std::string& name, int grade, int level)
    {
        MyMonster* monster = nullptr;
        EXPECT_EQ(Profile().SummonHero(name, grade, level, GeneralQuality::Common, monster), VeskErrors::NoError);
        return monster;
    }
    // The whole save as JSON, minus the fields that follow the clock, so that two documents are
    // equal exactly when nothing else changed. A new time field in the save has to be erased here
    // as well.
    JsonValue Document()
    {
        JsonValue json;
        Profile().GetSaveData()->ToJson(json);
        json["playerInfoData"]["general"].erase("time_msk");
        json["playerInfoData"]["general"].erase("lastUpdateTime");
        json["playerInfoData"]["general"].erase("lastUpdateTimeMax");
        json["playerInfoData"]["general"].erase("time_upt");
        json["playerInfoData"]["general"].erase("time_upt_max");
        json["playerInfoData"]["general"].erase("lastEnergyTime");
        json["playerInfoData"]["general"].erase("lastArenaEnergyTime");
        return json;
    }
    int Magic() { return Profile().GetResources(ResourceType::Magic); }
    // The rune is not yet in storage or on a monster. Its one stat is a flat attack bonus of 10,
    // which the tests use to recognise its effect.
    static std::shared_ptr<Rune> MakeRune(int slot, RuneType type, int level = 0)
    {
        return std::make_shared<Rune>(3, GeneralQuality::Common, slot, level, type,
                                      RuneStat(RuneCharacteristic::ATKPlus, 10), std::nullopt, std::vector<RuneStat>{});
    }
};

TEST_F(CollectionActionsTest, ANewProfileStartsWithTheFirstWaveInTheLastSlots)
{
    // The wave fills the team from the end: Imp_Fire, listed first, has id 1 and the last slot,
    // and Golem_Fire has id 2 and the slot before it.
    const auto team = Profile().GetActivatedMonsters();
    EXPECT_EQ((std::vector<int>(team.begin(), team.end())), (std::vector<int>{0, 0, 0, 2, 1}));
    EXPECT_EQ(Profile().GetMonsterById(2)->GetName(), "Golem_Fire");
    // Still 10 with two monsters owned, so this is the capacity and not the number of free places.
    EXPECT_EQ(Profile().GetAvailableSlots(), 10);
}

TEST_F(CollectionActionsTest, PowerUpChecksInOrderAndRefusalsChangeNothing)
{
    MyMonster* target = Give("Knight_Fire", 3, 1);
    MyMonster* food = Give("Food_Fire", 3, 1);
    MyMonster* imp = Give("Imp_Fire", 1, 5);
    // Monster 1 stands in the team, which bars it from being used up.
    MyMonster* active = Profile().GetMonsterById(1);
    const JsonValue before = Document();
    struct Case
    {
        PlayerInfo::MonsterList materials;
        VeskErrors expected;
    };
    // Using the target as its own material gives the same error as listing one material twice.
    const Case refused[] = {{{}, VeskErrors::NotEnoughMonsters},
                            {{food, food}, VeskErrors::TheSameMonster},
                            {{target}, VeskErrors::TheSameMonster},
                            {{active}, VeskErrors::CantUseActviveMonster}};
    for (const Case& c : refused)
        EXPECT_EQ(Profile().PowerUpHero(target, c.materials), c.expected);
    EXPECT_EQ(Document(), before);
    // Ten magic is far below the price of 600. The snapshot is taken again because the resource
    // itself has just changed.
    Profile().SetResources(ResourceType::Magic, 10);
    const JsonValue poor = Document();
    EXPECT_EQ(Profile().PowerUpHero(target, {food, imp}), VeskErrors::NotEnoughMagic);
    EXPECT_EQ(Document(), poor);
    Profile().SetResources(ResourceType::Magic, 100000);
    const int foodId = food->GetInstanceId();

    int removedEvents = 0;
    // A call that lists both materials adds 1 and a call with another number adds 100, so the sum
    // of 2 below stands for two calls with the full list.
    m_Events.AddMonstersWereRemovedListener(this, [&](const PlayerInfo::MonsterList& list)
                                            { removedEvents += list.size() == 2 ? 1 : 100; });
    // Worked out while both materials still exist, as the power-up uses them up.
    const int expectedExp =
        MonstersManager::GetExpForMonsterAsMaterial(*food) + MonstersManager::GetExpForMonsterAsMaterial(*imp);
    EXPECT_EQ(Profile().PowerUpHero(target, {food, imp}), VeskErrors::NoError);
    // Grade-3 target: 150 x 3 for the grade-3 material, 50 x 3 for the grade-1 one.
    EXPECT_EQ(Magic(), 100000 - 600);
    EXPECT_EQ(removedEvents, 2);
    EXPECT_EQ(target->GetPreviousLevel(), 1);
    EXPECT_GT(expectedExp, 0);
    EXPECT_EQ(Profile().GetMonsterById(food->GetInstanceId()), nullptr);
    // The highest ids were removed: the next monster takes the first of them again.
    EXPECT_EQ(Profile().RequestInstanceId(), foodId);
}

TEST_F(CollectionActionsTest, EvolveAndAwakeCheckBeforeTheyPay)
{
    // Evolving needs a target at the top level of its grade and, for grade 3, exactly three
    // materials of grade 3. One and four are tried first, then the right number.
    MyMonster* target = Give("Knight_Fire", 3, MonstersManager::GetMaxLevelForGrade(3));
    MyMonster* same = Give("Sprite_Fire", 3, 1);
    MyMonster* lower = Give("Golem_Fire", 2, 1);
    // A single material is also too few, so this answer shows that grades are checked before the
    // count.
    EXPECT_EQ(Profile().EvolveHero(target, {lower}), VeskErrors::WrongGradeOfMonster);
    EXPECT_EQ(Profile().EvolveHero(target, {same}), VeskErrors::NotEnoughMonsters);
    MyMonster* third = Give("Sprite_Fire", 3, 1);
    MyMonster* fourth = Give("Sprite_Fire", 3, 1);
    MyMonster* fifth = Give("Sprite_Fire", 3, 1);
    EXPECT_EQ(Profile().EvolveHero(target, {same, third, fourth, fifth}), VeskErrors::TooManyMonsters);
    // The grade 3 material would not suit this grade 2 target either, so whether the target can
    // evolve is settled first.
    EXPECT_EQ(Profile().EvolveHero(lower, {same}), VeskErrors::MonsterCantBeEvolved);
    // Five refusals so far, and no magic spent.
    EXPECT_EQ(Magic(), 100000);
    EXPECT_EQ(Profile().EvolveHero(target, {same, third, fourth}), VeskErrors::NoError);
    EXPECT_EQ(target->GetGrade(), 4);
    // The level starts again at 1 in the new grade.
    EXPECT_EQ(target->GetLevel(), 1);
    EXPECT_EQ(Magic(), 100000 - 3000);

    // No Water stones: the price's error comes before "already awakened".
    EXPECT_EQ(Profile().AwakeHero(target), VeskErrors::NotEnoughResources);
    Profile().SetResources(ResourceType::Elem_Water, 100);
    Profile().SetResources(ResourceType::Elem_Magic, 100);
    // Taken after the evolution, so the rise below comes from awakening alone.
    const int hpBefore = target->GetBaseCharacteristics(Characteristic::Hitpoints);
    EXPECT_EQ(Profile().AwakeHero(target), VeskErrors::NoError);
    EXPECT_EQ(target->GetQuality(), GeneralQuality::Epic);
    EXPECT_GT(target->GetBaseCharacteristics(Characteristic::Hitpoints), hpBefore);
    // The 70 stones left still cover the price of 30, so the check for a monster already awake is
    // reached this time. The count below shows that the second call took nothing.
    EXPECT_EQ(Profile().AwakeHero(target), VeskErrors::MonsterIsAlreadyAwakened);
    EXPECT_EQ(Profile().GetResources(ResourceType::Elem_Water), 70);
}

TEST_F(CollectionActionsTest, PaidSummonsChargeOnlyForTheMonstersMade)
{
    auto offer = std::make_shared<ScrollSummon>();
    offer->m_Price = Price(ResourceType::CommonScroll, 1);
    // The chances stand in order of grade, from 1 upwards, so this offer can draw only grade 5.
    offer->m_SummonChances = {0, 0, 0, 0, 100, 0}; // no kind of natural grade 5
    Profile().SetResources(ResourceType::CommonScroll, 3);
    int announced = 0;
    m_Events.AddNewMonsterWasSummonedListener(this, [&](const PlayerInfo::MonsterList&) { ++announced; });
    const auto owned = Profile().GetAllMonsters().size();
    // Scrolls for two are at hand, but no monster can be made, so none is charged and nothing is
    // announced.
    EXPECT_EQ(Profile().SummonHero(*offer, 2), VeskErrors::NoSuchMonster);
    EXPECT_EQ(Profile().GetResources(ResourceType::CommonScroll), 3);
    EXPECT_EQ(announced, 0);
    // Twenty monsters would not fit into the ten places either; the missing scrolls are reported
    // first.
    EXPECT_EQ(Profile().SummonHero(*offer, 20), VeskErrors::NotEnoughScrolls);

    offer->m_SummonChances = {0, 0, 100, 0, 0, 0};
    offer->m_ElementType = {false, true, false, false, false, true}; // Water or Dark
    // Three monsters cost three scrolls and are announced together in one call.
    EXPECT_EQ(Profile().SummonHero(*offer, 3), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetResources(ResourceType::CommonScroll), 0);
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(Profile().GetSummonMonsters().size(), 3u);
    for (const MyMonster* m : Profile().GetSummonMonsters())
        EXPECT_TRUE(m->GetName() == "Knight_Fire" || m->GetName() == "Sprite_Fire") << m->GetName();
    EXPECT_EQ(Profile().GetAllMonsters().size(), owned + 3);
    EXPECT_EQ(offer->GetGradeRange(), "3-3");
    EXPECT_EQ(offer->GetMinGrade(), 3);

    Profile().SetResources(ResourceType::CommonScroll, 10);
    // Five monsters are owned by now, so ten more exceed the ten places. The price is affordable,
    // and it must stay untouched.
    EXPECT_EQ(Profile().SummonHero(*offer, 10), VeskErrors::NotEnoughSlotsForHeroes);
    EXPECT_EQ(Profile().GetResources(ResourceType::CommonScroll), 10);
}

TEST_F(CollectionActionsTest, MonsterRewardItemsGiveOwnedMonsters)
{
    DungeonMonster reward;
    reward.m_Name = "Knight_Fire";
    reward.m_Grade = 4;
    reward.m_Level = 7;
    reward.m_Quality = static_cast<int>(GeneralQuality::Epic);
    reward.m_Count = 2;
    const auto owned = Profile().GetAllMonsters().size();
    // Ids 3 and 4 follow the two monsters of the new profile, which is how the loop below finds
    // the given ones.
    reward.GiveToPlayer(Profile());
    ASSERT_EQ(Profile().GetAllMonsters().size(), owned + 2);
    for (int id : {3, 4})
    {
        const MyMonster* given = Profile().GetMonsterById(id);
        ASSERT_TRUE(given);
        EXPECT_EQ(given->GetName(), "Knight_Fire");
        EXPECT_EQ(given->GetGrade(), 4);
        EXPECT_EQ(given->GetLevel(), 7);
        EXPECT_EQ(given->GetQuality(), GeneralQuality::Epic);
    }

    reward.m_Count = 3;
    MonsterProduct(reward).GiveProductToPlayer(Profile());
    EXPECT_EQ(Profile().GetAllMonsters().size(), owned + 3) << "a shop monster is one, whatever the count";
}

TEST_F(CollectionActionsTest, ThousandsOfSummonsAndUpgradesFollowTheirTables)
{
    // Draws must land within 0.02 of the table's share: a chance of 60 means between 1740 and 1860
    // grade 1 monsters out of 3000.
    constexpr int DRAWS = 3000;
    ScrollSummon offer;
    offer.m_SummonChances = {60, 30, 10, 0, 0, 0};
    offer.m_AwakeChance = 20;
    offer.m_ElementType = std::vector<bool>(6, true);
    std::array<int, 3> grades{};
    int awakened = 0;
    for (int i = 0; i < DRAWS; ++i)
    {
        // PerformSummon makes the monster without the limit of ten places that binds SummonHero,
        // so the loop can run this long.
        MyMonster* monster = offer.PerformSummon(Profile());
        ASSERT_TRUE(monster);
        ASSERT_GE(monster->GetGrade(), 1);
        ASSERT_LE(monster->GetGrade(), 3);
        // Grades 1 to 3 map to indexes 0 to 2; the two assertions above keep the index inside the
        // array.
        ++grades[static_cast<std::size_t>(monster->GetGrade() - 1)];
        awakened += monster->IsAwakened() ? 1 : 0;
        monster->ReturnClass();
    }
    EXPECT_NEAR(grades[0] / double(DRAWS), 0.6, 0.02);
    EXPECT_NEAR(grades[1] / double(DRAWS), 0.3, 0.02);
    EXPECT_NEAR(grades[2] / double(DRAWS), 0.1, 0.02);
    EXPECT_NEAR(awakened / double(DRAWS), 0.2, 0.02);

    // The first level whose upgrade may fail: its success rate is the table's chance.
    const auto& levelUps = RunesInfo::Installed().GetLevelUpsInfo();
    int level = 0;
    // The level is compared first, so the table is not asked for an upgrade from the top level.
    while (level < levelUps.GetMaxLevel() && levelUps.GetLevelUpInfo(level)->Chance >= 99.0f)
        ++level;
    ASSERT_LT(level, levelUps.GetMaxLevel()) << "the fixture has an upgrade that may fail";
    const float chance = levelUps.GetLevelUpInfo(level)->Chance;
    int succeeded = 0;
    for (int i = 0; i < DRAWS; ++i)
    {
        // Refilled in each round so that the price cannot run out and add a third kind of result.
        Profile().SetResources(ResourceType::Magic, 100000);
        // A new rune each time, because a success raises the level and the next try would then
        // have a different chance.
        const auto rune = MakeRune(2, RuneType::Power, level);
        const VeskErrors result = Profile().UpgradeRune(nullptr, rune);
        // A failed roll is an ordinary result with its own code, and the rune keeps its level.
        ASSERT_TRUE(result == VeskErrors::NoError || result == VeskErrors::ChanceCheckFailed);
        succeeded += result == VeskErrors::NoError ? 1 : 0;
        EXPECT_EQ(rune->Level(), result == VeskErrors::NoError ? level + 1 : level);
    }
    EXPECT_NEAR(succeeded / double(DRAWS), chance / 100.0, 0.02);
}

TEST_F(CollectionActionsTest, RunesMoveBetweenStorageAndSlots)
{
    MyMonster* monster = Profile().GetMonsterById(1);
    const auto first = MakeRune(2, RuneType::Power);
    const auto second = MakeRune(2, RuneType::Power);
    ASSERT_EQ(Profile().AddRuneFromOutside(first), VeskErrors::NoError);
    ASSERT_EQ(Profile().AddRuneFromOutside(second), VeskErrors::NoError);
    EXPECT_EQ(Profile().PutOnRune(first, monster), VeskErrors::NoError);
    // Putting a rune on takes it out of storage, and only stored runes can be sold.
    EXPECT_EQ(Profile().SellRune(first), VeskErrors::NoSuchRune);
    // Into the taken slot: the first rune is gone from everywhere.
    EXPECT_EQ(Profile().PutOnRune(second, monster), VeskErrors::NoError);
    EXPECT_TRUE(Profile().GetAllRunes().empty());
    EXPECT_EQ(monster->GetRune(2), second);
    // The list kept by type has to be emptied together with the main storage.
    EXPECT_EQ(Profile().GetRunesByType(RuneType::Power)->size(), 0u);

    // The difference must be exactly the 10 attack of the rune. Taking it off by slot number puts
    // it back into storage, and a second try finds the slot empty.
    const int attack = monster->GetFullCharacteristics(Characteristic::Attack);
    EXPECT_EQ(Profile().TakeOffRune(2, monster), VeskErrors::NoError);
    EXPECT_EQ(monster->GetFullCharacteristics(Characteristic::Attack), attack - 10);
    EXPECT_EQ(Profile().TakeOffRune(2, monster), VeskErrors::NoRuneInThisSlot);

    // The paid take-off with a full storage takes nothing; the rune stays worn.
    Profile().PutOnRune(second, monster);
    // Worn runes do not count towards the limit, so storage is filled completely while second
    // stays on the monster.
    while (Profile().GetAllRunes().size() < PlayerInfo::MAX_RUNES)
        Profile().AddRune(MakeRune(1, RuneType::Speed));
    EXPECT_EQ(Profile().AddRuneFromOutside(MakeRune(1, RuneType::Speed)), VeskErrors::RunesStorageIsFull);
    // This overload names the rune instead of the slot and is the one with a price. The full
    // storage is noticed before anything is paid.
    EXPECT_EQ(Profile().TakeOffRune(second, monster), VeskErrors::RunesStorageIsFull);
    EXPECT_EQ(Magic(), 100000);
    EXPECT_EQ(monster->GetRune(2), second);

    // Upgrading at the top level is refused before any price is taken; a sale pays the rune's price.
    const auto top = MakeRune(3, RuneType::Speed, 15);
    EXPECT_EQ(Profile().UpgradeRune(nullptr, top), VeskErrors::MaxRuneLevel);
    EXPECT_EQ(Magic(), 100000);
    // A shared pointer of its own keeps the rune alive, so its price can still be read after the
    // sale.
    const auto stored = Profile().GetAllRunes().front();
    EXPECT_EQ(Profile().SellRune(stored), VeskErrors::NoError);
    EXPECT_EQ(Magic(), 100000 + stored->GetSellingPrice());
}

TEST_F(CollectionActionsTest, RuneSetsCountWholeMultiples)
{
    MyMonster* monster = Give("Knight_Fire", 3, 10);
    const int hp = monster->GetBaseCharacteristics(Characteristic::Hitpoints);
    // Two Endurance runes make a set worth 15 percent of the base hitpoints. Three hold one whole
    // set, and the odd rune adds nothing until a fourth joins it.
    for (int slot = 1; slot <= 3; ++slot)
        monster->PutOnRune(MakeRune(slot, RuneType::Endurance), true);
    EXPECT_EQ(monster->GetBonusCharacteristics(Characteristic::Hitpoints), 15 * hp / 100);
    monster->PutOnRune(MakeRune(4, RuneType::Endurance), true);
    // Percentages are added before the integer division: with 110 hitpoints this gives 33, whereas
    // 15 percent taken twice would give 16 + 16 = 32.
    EXPECT_EQ(monster->GetBonusCharacteristics(Characteristic::Hitpoints), 30 * hp / 100);
    monster->PutOnRune(MakeRune(5, RuneType::CriticalHit), true);
    monster->PutOnRune(MakeRune(6, RuneType::CriticalHit), true);
    // The two critical runes form one set worth a flat 12, and the Endurance sets beside them do
    // not interfere.
    EXPECT_EQ(monster->GetBonusCharacteristics(Characteristic::CriticalRating), 12);
    EXPECT_TRUE(monster->GetRuneSetBuffs().empty());
}

TEST_F(CollectionActionsTest, ExperienceLevelsUpAndStopsAtTheTop)
{
    MyMonster* monster = Give("Knight_Fire", 3, 1);
    std::vector<int> levelDeltas;
    std::vector<int> expDeltas;
    m_Events.AddMyMonsterLevelChangedListener(this, [&](MyMonster*, int d) { levelDeltas.push_back(d); });
    m_Events.AddMyMonsterExpChangedListener(this, [&](MyMonster*, int d) { expDeltas.push_back(d); });
    // The cost of going from level 1 to 2 and from 2 to 3; the extra 5 must remain as experience
    // on level 3.
    const int twoLevels = MonstersManager::GetExpForTheNextLevel(3, 1) + MonstersManager::GetExpForTheNextLevel(3, 2);
    monster->AddExperience(twoLevels + 5, true);
    EXPECT_EQ(monster->GetLevel(), 3);
    EXPECT_EQ(monster->GetExperience(), 5);
    // Levels are announced one at a time, while the experience is announced once with the full
    // amount.
    EXPECT_EQ(levelDeltas, (std::vector<int>{1, 1}));
    EXPECT_EQ(expDeltas, (std::vector<int>{twoLevels + 5}));
    // Far more than all the remaining levels need. What is left over at the top is dropped, not
    // stored.
    monster->AddExperience(1'000'000, true);
    EXPECT_TRUE(monster->IsMaxLevel());
    EXPECT_EQ(monster->GetExperience(), 0);
    // Emptied because the large gain was announced too; at the top level a further gain must stay
    // silent.
    expDeltas.clear();
    monster->AddExperience(10, true);
    EXPECT_TRUE(expDeltas.empty());
}

TEST_F(CollectionActionsTest, AnUnlistedKindIsKeptAsSavedAndReturnsWithItsRunes)
{
    // Level, rune and team slot are all set to values that can be recognised after two loads.
    MyMonster* sprite = Give("Sprite_Fire", 3, 7);
    sprite->PutOnRune(MakeRune(4, RuneType::Speed), true);
    Profile().ActivateMonster(sprite, 0);
    const int spriteId = sprite->GetInstanceId();
    const JsonValue saved = Document();
    // Loads a save into a fresh profile over a catalogue of the given kinds.
    const auto reload = [&](const Game::Utils::Saves::SaveData& data, const JsonValue& kinds)
    {
        // The old profile goes before the catalogue its monsters came from, and the new one is
        // made only when grades and kinds are in place, because SetData has to match the saved
        // monsters against them.
        m_Profile.reset();
        MonstersManager::Reset();
        MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadFixture("grades.json")));
        MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(kinds));
        m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
        // Holds back what the load logs.
        LogCapture quiet;
        Profile().SetData(data);
    };

    // Without that kind the monster is out of the collection, but its id, record and slot stay.
    JsonValue withoutSprite = ReadFixture("monsters.json");
    // The kind is removed by its position, so reordering the fixture would take out a different
    // one.
    withoutSprite.erase(3);
    reload(*Profile().GetSaveData(), withoutSprite);
    EXPECT_EQ(Profile().GetMonsterById(spriteId), nullptr);
    // The id stays reserved although the monster cannot be found. In the power-up test the ids of
    // monsters that were really used up are handed out again.
    EXPECT_EQ(Profile().RequestInstanceId(), spriteId + 1);
    EXPECT_EQ(Document(), saved);

    // This save was written while the kind was missing, so the monster can only return if its
    // record was carried along. It is looked up by id, as the earlier pointer went with the first
    // profile.
    reload(*Profile().GetSaveData(), ReadFixture("monsters.json"));
    MyMonster* back = Profile().GetMonsterById(spriteId);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetLevel(), 7);
    ASSERT_NE(back->GetRune(4), nullptr);
    EXPECT_EQ(Profile().GetTeam()[0], back);
    EXPECT_EQ(Document(), saved);
}

TEST_F(CollectionActionsTest, AFirstVersionSaveRescalesLevelsWithTheirStats)
{
    // Grade 2 once ended at level 20 and now ends at 21: 20 becomes 21 and 10 stays 10.
    const int top = Give("Golem_Fire", 2, 20)->GetInstanceId();
    const int middle = Give("Golem_Fire", 2, 10)->GetInstanceId();
    // Made directly at the levels the loaded pair should reach, to supply the stats to compare
    // with.
    const MyMonster* wantTop = Give("Golem_Fire", 2, 21);
    const MyMonster* wantMiddle = Give("Golem_Fire", 2, 10);
    // Copies the values out, because the monsters they come from do not outlive the first profile.
    const auto expected = [](const MyMonster& m)
    {
        return std::vector<int>{m.GetLevel(), m.GetFullCharacteristics(Characteristic::Hitpoints),
                                m.GetFullCharacteristics(Characteristic::Attack),
                                m.GetFullCharacteristics(Characteristic::Speed)};
    };
    const auto wantTopStats = expected(*wantTop);
    const auto wantMiddleStats = expected(*wantMiddle);

    auto data = Profile().GetSaveData();
    // Marks the save as one from the first version, which makes the load rescale its levels. The
    // data is held here while the profile that produced it is replaced.
    data->PlayerInfo->General->PlayerVersion = 1;
    m_Profile.reset();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    LogCapture quiet;
    Profile().SetData(*data);
    ASSERT_TRUE(Profile().GetMonsterById(top) && Profile().GetMonsterById(middle));
    EXPECT_EQ(expected(*Profile().GetMonsterById(top)), wantTopStats);
    EXPECT_EQ(expected(*Profile().GetMonsterById(middle)), wantMiddleStats);
}

TEST_F(CollectionActionsTest, TheDeveloperToolsEditAMonsterAndFillTheTeam)
{
    MyMonster* knight = Give("Knight_Fire", 3, 2);
    MonsterCheat cheat;
    cheat.ShowMonster(knight);
    EXPECT_EQ(cheat.m_Fields.Grade, "3");
    EXPECT_EQ(cheat.m_Fields.Quality, "0");
    const int need = MonstersManager::GetExpForTheNextLevel(5, 4);
    // The fields are text, in the order grade, level, experience, quality. A quality of 2 still
    // makes the monster Epic and is shown as 1 afterwards.
    cheat.m_Fields = {"9", "4", std::to_string(need - 1), "2"};
    cheat.Apply();
    EXPECT_EQ(knight->GetGrade(), 6) << "grades stop at 6";
    EXPECT_EQ(knight->GetLevel(), 4);
    EXPECT_EQ(knight->GetQuality(), GeneralQuality::Epic);
    EXPECT_EQ(cheat.m_Fields.Quality, "1");

    LogCapture log;
    // Each field is applied by itself: the unreadable level is logged and skipped, while grade,
    // experience and quality still take effect, and quality 0 undoes the awakening.
    cheat.m_Fields = {"5", "x", "-7", "0"};
    cheat.Apply();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Can't parse: x"), 1);
    EXPECT_EQ(knight->GetGrade(), 5);
    EXPECT_EQ(knight->GetLevel(), 4) << "an unreadable field is left alone";
    EXPECT_EQ(knight->GetExperience(), 0) << "experience is clamped at 0";
    EXPECT_FALSE(knight->IsAwakened());

    const auto buttons = Profile().DrawInfo();
    // One button for each owned monster: ids 1 and 2 from the start, then the knight at index 2.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2].m_InstanceId, knight->GetInstanceId());
    EXPECT_EQ(buttons[2].m_Label, "Knight_Fire\nstars 5\nlevel 4");
    // The text typed with the button is the team slot. Text that is not a number, or an id nobody
    // owns, is refused, and "0" puts the knight into the first slot.
    EXPECT_EQ(Profile().DrawInfoPressed(knight->GetInstanceId(), "one"), VeskErrors::InvalidArgument);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Can't parse to in: one"), 1);
    EXPECT_EQ(Profile().DrawInfoPressed(99, "0"), VeskErrors::NoSuchMonster);
    EXPECT_EQ(Profile().DrawInfoPressed(knight->GetInstanceId(), "0"), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetTeam()[0], knight);
}

TEST_F(CollectionActionsTest, TheCollectionIsSortedByGradeLevelAndName)
{
    // Sprite_Fire is given before Knight_Fire with the same grade and level, so only the name can
    // bring them into the expected order.
    Give("Sprite_Fire", 3, 10);
    Give("Knight_Fire", 3, 10);
    // Level 1 of grade 5 still ranks above level 40 of grade 4, because the grade is compared
    // first.
    Give("Boss_Fire", 5, 1);
    Give("Golem_Fire", 4, 40);
    std::vector<std::string> names;
    for (const MyMonster* m : Profile().GetSortedMonsters())
        names.push_back(m->GetName() + std::to_string(m->GetGrade()));
    // The last two are the monsters every new profile starts with.
    EXPECT_EQ(names, (std::vector<std::string>{"Boss_Fire5", "Golem_Fire4", "Knight_Fire3", "Sprite_Fire3",
                                               "Golem_Fire2", "Imp_Fire1"}));
}

} // namespace
