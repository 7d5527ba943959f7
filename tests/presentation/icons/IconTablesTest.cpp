/*
 * Checks how the icon tables answer hits and misses, how a loaded table is found through Instance,
 * and how IconTablesFile builds all of them from JSON. The tables are filled by hand in the first
 * tests and by the parser in the last one. Most expectations compare sprite pointers or names, so
 * the pictures need no pixels.
 */
#include "presentation/icons/IconTables.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "player/monsters/MonsterTypes.h"
#include "player/profile/ResourceType.h"
#include "player/runes/RuneTypes.h"
#include "presentation/icons/IconTablesFile.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

// A sprite with nothing but a name; each call makes a new object, so pointer equality proves which
// entry was returned.
SpritePtr Picture(const char* name)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST(IconTables, TheGeneralTableAnswersAMissWithItsDefaultPictureLookedUpOnce)
{
    GesturesIconDataBase table;
    const SpritePtr fallback = Picture("Default");
    const SpritePtr vampire = Picture("Rune_Vampire");
    table.m_GesturesImages.Add("Default", fallback);
    table.m_GesturesImages.Add("Rune_Vampire", vampire);
    EXPECT_EQ(table.GetRuneIcon(RuneType::Vampire), vampire);
    EXPECT_EQ(table.GetGestureSprite("NoSuchGesture"), fallback);
    EXPECT_EQ(table.GetRuneIcon(RuneType::Endurance), fallback) << "a missing rune icon too";
    // The misses above have already made the table look up its default. Removing the entry now
    // shows that later misses use the kept picture and not a new lookup.
    table.m_GesturesImages.Remove("Default");
    EXPECT_EQ(table.GetGestureSprite("Other"), fallback) << "kept once found";

    GesturesIconDataBase bare;
    EXPECT_EQ(bare.GetGestureSprite("Anything"), nullptr) << "a table without Default answers nothing";
}

TEST(IconTables, TheOtherTablesAnswerAMissWithNothingAndSayWhy)
{
    ResourceIconDataBase resources;
    const SpritePtr dark = Picture("Elem_Dark");
    resources.m_ResourceImages.Add("Elem_Dark", dark);
    EXPECT_EQ(resources.GetElementIcon(ElementType::Dark), dark);
    EXPECT_EQ(resources.GetResourceIcon(ResourceType::Elem_Dark), dark) << "an element and its stone share a key";

    SpellsIconDataBase spells;
    MonstersIconDataBase monsters;
    LogCapture log;
    EXPECT_EQ(resources.GetResourceIcon(ResourceType::Gems), nullptr);
    EXPECT_EQ(resources.GetElementIcon(ElementType::Fire), nullptr);
    // The explicit string and the null below are separate cases: a name that is not found is
    // logged, no name at all is not.
    EXPECT_EQ(spells.GetSpellIcon(std::string("Fireball")), nullptr);
    EXPECT_EQ(spells.GetSpellIcon(nullptr), nullptr);
    EXPECT_EQ(monsters.GetMonsterSprite("Goblin_Fire"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No sprite for resource:Gems"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No sprite for Element:Fire"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No sprite for Gestures:Fireball"), 1);
    // Counts every Info message: five lookups missed, yet only the three above wrote one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 3) << "no name and the monster table say nothing";

    MonstersIconDataBase::BageImages images;
    images.Add("Goblin_Fire", Picture("goblin"));
    MonstersIconDataBase::BageMaterial materials;
    materials.Add("Goblin_Fire", std::make_shared<Engine::Material>("Unlit"));
    // Put in before Fill so that the lookup below can tell replacing the contents from adding to
    // them.
    monsters.m_MonsterImages.Add("Old", Picture("old"));
    monsters.Fill(images, materials);
    EXPECT_EQ(monsters.GetMonsterSprite("Old"), nullptr) << "Fill replaces the tables";
    EXPECT_EQ(monsters.GetMonsterSprite("Goblin_Fire")->name, "goblin");
    EXPECT_NE(monsters.GetMonsterMaterial("Goblin_Fire"), nullptr);
}

TEST(IconTables, EachTableIsFoundAsTheOneLoadedAsset)
{
    {
        // Constructing a table is enough for Instance to find it. Once the block ends it must be
        // forgotten, or Instance would hand out a dangling pointer.
        ResourceIconDataBase only;
        EXPECT_EQ(ResourceIconDataBase::Instance(), &only);
    }
    LogCapture log;
    EXPECT_EQ(ResourceIconDataBase::Instance(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No asset of type"), 1);
}

} // namespace

namespace
{

TEST(IconTablesFile, NamesEveryPictureOfAnInstalledAtlasAndRefusesAFileWithABadOne)
{
    const std::map<std::string, SpritePtr> atlas{{"icons/magic", Picture("magic")}, {"icons/star", Picture("star")}};
    // Stands in for the installed atlas: a null answer tells the parser that there is no such
    // sprite.
    const auto lookup = [&](const std::string& name)
    {
        const auto it = atlas.find(name);
        return it == atlas.end() ? nullptr : it->second;
    };
    std::string error;
    auto file = IconTablesFile::Parse(
        R"({"gestures": {"Default": "icons/star"}, "resources": {"Magic": "icons/magic"}})", lookup, error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(ResourceIconDataBase::Instance(), &file->m_Resources) << "the file's tables are the loaded ones";
    EXPECT_EQ(ResourceIconDataBase::Instance()->GetResourceIcon(ResourceType::Magic)->name, "magic");
    EXPECT_EQ(GesturesIconDataBase::Instance()->GetGestureSprite("Anything")->name, "star");
    EXPECT_EQ(SpellsIconDataBase::Instance(), &file->m_Spells) << "a part left out is an empty table";
    // The file owns the tables that Instance returns, so they go with it before the refused files
    // are parsed.
    file.reset();

    struct Case
    {
        const char* text;
        const char* reason;
    };
    // One fault at each depth: the root, a part, a value, and a well-formed name the atlas lacks.
    // Any of them refuses the whole file.
    for (const Case& c : {Case{"[1, 2]", "no JSON object"}, Case{"{\"spells\": []}", "no object of names"},
                          Case{R"({"resources": {"Gems": 5}})", "\"Gems\": the value is no sprite name"},
                          Case{R"({"monsters": {"Goblin_Fire": "icons/goblin"}})", "no sprite icons/goblin"}})
    {
        EXPECT_EQ(IconTablesFile::Parse(c.text, lookup, error), nullptr) << c.text;
        // Only a fragment is searched for, so the message may say more around the reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
