/*
 * Checks how monster kinds are read from their list, found by name, sorted into the pools that
 * random picks draw from, and changed by a newer list. The reading tests work on the parsed
 * entries alone. The fixture tests go through the static MonstersManager, which is filled before
 * and reset after each of them. Kinds are stored under their Fire name whatever their element,
 * which is why lookups by name and filters by element can seem to disagree. A short test at the
 * end covers the unlock keys of elements.
 */
#include "foundation/util/StringBuffer.h"
#include "player/CollectionLists.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>

using Game::JsonValue;
using Game::Models::MonsterMeta;

namespace
{

class MonsterCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallCollectionLists(); }
    void TearDown() override { MonstersManager::Reset(); }

    // Pools are compared as sets, so a test says which kinds a pool holds and not in what order.
    static std::set<std::string> Names(const std::vector<Monster*>& list)
    {
        std::set<std::string> names;
        for (const Monster* m : list)
            names.insert(m->GetName());
        return names;
    }
};

TEST(MonstersList, EntriesTakeTheirDefaultsAndSplitTheirAttacks)
{
    const auto entry =
        MonsterMeta::Read(JsonValue::parse(R"({"params": {"name": "A_Fire", "attacks": " Bite , Cl aw,,Roar "}})"));
    // Spaces are removed even inside a name, so "Cl aw" becomes "Claw". The gap between two commas
    // stays as an empty attack, which keeps the later ones at their positions.
    EXPECT_EQ(entry.Params.Attacks, (std::vector<std::string>{"Bite", "Claw", "", "Roar"}));
    EXPECT_EQ(entry.Params.MobType, MobType::Attack);
    EXPECT_EQ(entry.Params.ElementType, ElementType::Fire);
    EXPECT_FLOAT_EQ(entry.Params.m_Scale, 1.0f);
    EXPECT_EQ(entry.Params.m_AwakePriceNumber, 1);
    EXPECT_EQ(entry.Params.m_DropPlace, 0);
    EXPECT_FALSE(entry.Params.IsBorthAtMaxLevel());

    // A missing role falls back to Attack, as above, but one that is given and not known becomes
    // None instead of raising an error.
    const auto unknownRole = MonsterMeta::Read(JsonValue::parse(R"({"params": {"mobType": "Healer"}})"));
    EXPECT_EQ(unknownRole.Params.MobType, MobType::None);
    // Attack and Atack together are refused, whereas the grades reader lets the later of two
    // spellings win. The other entries have text for a number, a number for text and an array for
    // an object.
    for (const char* bad : {R"({"koeffs": {"Attack": 1, "Atack": 2, "Hitpoints": 3}})", R"({"params": {"drop": "x"}})",
                            R"({"params": {"attacks": 3}})", R"({"koeffs": []})"})
        EXPECT_ANY_THROW(MonsterMeta::Read(JsonValue::parse(bad))) << bad;
    EXPECT_ANY_THROW(Game::Models::ReadMonsterMetaList(JsonValue::object()));
    const auto listed = Game::Models::ReadMonstersList(ReadFixture("monsters.json"));
    ASSERT_NE(listed.As<Game::Models::MonsterMetaList>(), nullptr);
    EXPECT_EQ(listed.As<Game::Models::MonsterMetaList>()->size(), 8u);
    EXPECT_NE(Game::Models::GradesMeta::ReadList(ReadFixture("grades.json")).As<Game::Models::GradesMeta>(), nullptr);
}

TEST_F(MonsterCatalogueTest, NamesMapToTheirFireKinds)
{
    // Only an element at the very end of the name is replaced. Tut is no element, and
    // Knight_Fire_2 ends in something else, so both come back unchanged.
    EXPECT_EQ(MonstersManager::ReplaceNameWithFire("Knight_Water"), "Knight_Fire");
    EXPECT_EQ(MonstersManager::ReplaceNameWithFire("Old_Knight_Dark"), "Old_Knight_Fire");
    EXPECT_EQ(MonstersManager::ReplaceNameWithFire("Guide_Tut"), "Guide_Tut");
    EXPECT_EQ(MonstersManager::ReplaceNameWithFire("Knight_Fire_2"), "Knight_Fire_2");
    // The lookup goes through the Fire name as well, so the Light form finds the one shared kind.
    EXPECT_EQ(MonstersManager::GetMonsterByName("Knight_Light")->GetName(), "Knight_Fire");
    EXPECT_EQ(MonstersManager::GetMonsterByName("Nobody_Fire"), nullptr);
}

TEST_F(MonsterCatalogueTest, PoolsLeaveOutHiddenBossAndMaterialKinds)
{
    EXPECT_EQ(Names(MonstersManager::GetAllMonstersWithGrade(3)),
              (std::set<std::string>{"Knight_Fire", "Sprite_Fire"}));
    EXPECT_EQ(Names(MonstersManager::GetAllMonstersWithGrade(2)), (std::set<std::string>{"Golem_Fire"}));
    // Both kinds of grade 3 end in _Fire, yet neither has the Fire element; the filter looks at
    // the element and not at the name.
    EXPECT_TRUE(MonstersManager::GetAllMonstersWithGrade(3, ElementType::Fire).empty());
    EXPECT_TRUE(MonstersManager::GetAllMonstersWithGrade(4).empty());
    // Material kinds of grade 2 or more are in their role's list; grade-1 kinds in none.
    EXPECT_EQ(Names(MonstersManager::GetMonstersOfMobType(MobType::Material)), (std::set<std::string>{"Food_Fire"}));
    EXPECT_EQ(Names(MonstersManager::GetMonstersOfMobType(MobType::Attack)), (std::set<std::string>{}));
    // Being hidden keeps a kind out of the pools, but it can still be found by name.
    EXPECT_NE(MonstersManager::GetMonsterByName("Hidden_Fire"), nullptr);

    // One flag for each element, with Fire at index 0 and Water at index 1; a 1 lets that element
    // be picked.
    const std::uint8_t waterOnly[] = {0, 1, 0, 0, 0, 0};
    const std::uint8_t fireOnly[] = {1, 0, 0, 0, 0, 0};
    // The picks are random, so each expectation is tried many times.
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(MonstersManager::GetRandomMonster(3, waterOnly)->GetName(), "Knight_Fire");
        // No Fire kind of grade 3: any kind of the grade.
        const std::string any = MonstersManager::GetRandomMonster(3, fireOnly)->GetName();
        EXPECT_TRUE(any == "Knight_Fire" || any == "Sprite_Fire") << any;
        EXPECT_EQ(MonstersManager::GetRandomMonster(2, std::span<const std::uint8_t>())->GetName(), "Golem_Fire");
    }
    LogCapture log;
    // The element filter can give way to the whole grade, but a grade with no kinds at all leaves
    // nothing to fall back on: the result is null and one error is logged.
    EXPECT_EQ(MonstersManager::GetRandomMonster(5, waterOnly), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No monsters of type"), 1);
}

TEST_F(MonsterCatalogueTest, ArenaPicksPreferCloseGradesThenAnyOfTheLine)
{
    // With two ints the first is the place in the team, 0 in front and 3 at the back, and the
    // second the grade. In the form with flags used above, the first argument is the grade.
    for (int i = 0; i < 50; ++i)
    {
        // Grade 2: Golem (Defense, 2) and Knight (HP, 3) are both within two grades below 4.
        const std::string front = MonstersManager::GetRandomMonster(0, 4)->GetName();
        EXPECT_TRUE(front == "Golem_Fire" || front == "Knight_Fire") << front;
        // Knight has grade 3, which is above 2, so Golem is the only close front-line kind.
        EXPECT_EQ(MonstersManager::GetRandomMonsterForTheFrontLine(2)->GetName(), "Golem_Fire");
        // No close back-line kind of grade 6: any back-line kind.
        EXPECT_EQ(MonstersManager::GetRandomMonster(3, 6)->GetName(), "Sprite_Fire");
    }
}

TEST_F(MonsterCatalogueTest, ANewerListUpdatesKindsInPlaceAndKeepsTheirPools)
{
    Monster* knight = MonstersManager::GetMonsterByName("Knight_Fire");
    MyMonster* owned = MyMonster::CreateMonster(knight, 3, 5, GeneralQuality::Common, 0, nullptr);
    // Read before the new list arrives, to compare with the value after it.
    const int attack = owned->GetBaseCharacteristics(Characteristic::Attack);

    JsonValue list = ReadFixture("monsters.json");
    list[2]["params"]["elementType"] = "Fire";
    list[2]["params"]["naturalGrade"] = 1;
    list[2]["koeffs"]["Attack"] = 2.0;
    list.push_back(list[0]);
    list.back()["params"]["name"] = "Newt_Fire";
    ASSERT_TRUE(MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(list)));
    // The kind is changed in place, so pointers taken before the install stay good.
    EXPECT_EQ(MonstersManager::GetMonsterByName("Knight_Fire"), knight);
    EXPECT_EQ(knight->GetElementType(), ElementType::Fire);
    EXPECT_EQ(knight->GetNaturalGrade(), 3); // kept
    // The knight is now a Fire kind but is still listed under Water: an update changes the kind's
    // own data and does not sort it into other pools.
    EXPECT_EQ(Names(MonstersManager::GetAllMonstersWithGrade(3, ElementType::Water)),
              (std::set<std::string>{"Knight_Fire"}));
    owned->UpdateAllStats(false);
    // The koeff goes from 1 to 2. Values are whole numbers, so the result can be 1 off: 10.4 is
    // kept as 10, while twice 10.4 is 20.8 and is kept as 21, not 20.
    EXPECT_NEAR(owned->GetBaseCharacteristics(Characteristic::Attack), 2 * attack, 1);
    // Unlike a kind that was already known, a new one is put into the pool of its grade.
    EXPECT_EQ(Names(MonstersManager::GetAllMonstersWithGrade(1)).count("Newt_Fire"), 1u);
    owned->ReturnClass();

    // A list naming one kind twice changes nothing.
    LogCapture log;
    list.push_back(list[1]);
    // Another marker: had any part of the refused list been applied, Golem's koeff would be 9 and
    // not 1.
    list.back()["koeffs"]["Attack"] = 9.0;
    EXPECT_FALSE(MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(list)));
    EXPECT_FLOAT_EQ(MonstersManager::GetMonsterByName("Golem_Fire")->GetCharacteristicKoeff(Characteristic::Attack),
                    1.0f);
}

} // namespace

TEST(ElementNames, EachElementHasItsUnlockKey)
{
    using Game::Utils::Strings::StringBuffer;
    EXPECT_EQ(StringBuffer::GetUnlockBossFromEnum(ElementType::Fire), "Unlock_Elem_Fire");
    EXPECT_EQ(StringBuffer::GetUnlockBossFromEnum(ElementType::Dark), "Unlock_Elem_Dark");
    EXPECT_EQ(StringBuffer::GetUnlockBossFromEnum(ElementType::None), "Unlock_Elem_None");
    // A value outside the enum gives an empty string, whereas None has a key of its own.
    EXPECT_EQ(StringBuffer::GetUnlockBossFromEnum(static_cast<ElementType>(8)), "");
}
