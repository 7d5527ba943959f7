// The icon tables against the built atlases and against every name the game asks them for: a resource, an element,
// a rune set or a buff without its picture shows an empty square, and an entry without its sprite stops the start.

#include "ContentFiles.h"
#include "battle/buffs/BuffChangeCharacteristic.h"
#include "battle/buffs/BuffWithValue.h"
#include "foundation/types/BuffType.h"
#include "player/monsters/MonsterTypes.h"
#include "player/profile/ResourceType.h"
#include "player/runes/RuneTypes.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

using namespace ContentTest;

namespace
{

// Checks the icon tables from both sides: names gathered from enums, live buff objects and source
// lists must have a table entry, and the entries must name sprites in the built atlases. The
// fixture reads the tables and collects the sprites as "atlas/name" strings before each test, and
// Missing returns the gathered names that a table lacks. Taken together, the two directions follow
// a name all the way to a picture. A separate suite, which does not use the fixture, runs the icon
// tool on broken recipes and reads its error output.
class IconTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Tables = ReadSource(std::filesystem::path(ORV_CONTENT_SOURCE) / "icons" / "tables.json");
        for (const char* atlas : {"icons", "ui", "monsters"})
        {
            // The tables come from the content source but the atlas indexes come from the built
            // root, so an incomplete build shows up as missing sprites.
            const auto path = std::filesystem::path(ORV_CONTENT_ROOT) / "atlases" / (std::string(atlas) + ".json");
            const Game::JsonValue index = ReadSource(path);
            // An index may list its sprites under "sprites" or directly at its top level. A sprite
            // star in the ui atlas is stored as "ui/star", the form a table value must have to be
            // found.
            const Game::JsonValue& sprites = index.contains("sprites") ? index["sprites"] : index;
            for (const auto& [name, rect] : sprites.items())
                m_Sprites.insert(std::string(atlas) + "/" + name);
        }
    }

    /// The names of part that are missing among wanted.
    std::vector<std::string> Missing(const char* part, const std::set<std::string>& wanted) const
    {
        // The names come out of the set sorted and without duplicates. Callers compare the result
        // with an empty vector, so a failure prints the missing names themselves.
        std::vector<std::string> missing;
        for (const std::string& name : wanted)
            if (!m_Tables[part].contains(name))
                missing.push_back(name);
        return missing;
    }

    /// Every icon name a buff of each kind gives, for both directions and, where it has one, every characteristic.
    static std::set<std::string> BuffIconNames()
    {
        std::set<std::string> names;
        for (int kind = 1; kind < static_cast<int>(BuffType::Count); ++kind)
        {
            BuffBase* buff = BuffBase::GetBuffByType(static_cast<BuffType>(kind));
            buff->m_BuffType = static_cast<BuffType>(kind);
            auto* valued = dynamic_cast<BuffWithValue*>(buff);
            // The two casts find out which inputs this kind takes. A kind that is no
            // BuffChangeCharacteristic is asked twice, for 1 and -1; one that is gets asked for
            // every characteristic under both signs, so 5 characteristics would make 10 calls. The
            // set merges repeated names.
            auto* changer = dynamic_cast<BuffChangeCharacteristic*>(buff);
            for (float value : {1.0f, -1.0f})
                for (int stat = 0; stat < (changer ? static_cast<int>(Characteristic::Count) : 1); ++stat)
                {
                    if (valued)
                        valued->m_Value = value;
                    if (changer)
                        changer->m_Characteristic = static_cast<Characteristic>(stat);
                    names.insert(buff->GetIconName());
                }
            // The names are already in the set when the buff is handed back, and the pointer is
            // not used after this.
            buff->ReturnClass();
        }
        return names;
    }

    Game::JsonValue m_Tables;
    std::set<std::string> m_Sprites;
};

} // namespace

TEST_F(IconTablesTest, EveryEntryNamesABuiltSprite)
{
    for (const char* part : {"gestures", "resources", "spells", "monsters"})
        for (const auto& [key, sprite] : m_Tables[part].items())
            EXPECT_TRUE(m_Sprites.count(sprite.get<std::string>())) << part << " " << key << ": " << sprite;
}

TEST_F(IconTablesTest, EveryResourceElementRuneSetAndBuffHasItsPicture)
{
    std::set<std::string> resources;
    // The loop runs up to and including EventPoint instead of stopping at Count, so Test and Count
    // have to be skipped by hand. A type added after EventPoint is not covered until this bound
    // moves.
    for (int kind = 0; kind <= static_cast<int>(ResourceType::EventPoint); ++kind)
        if (kind != static_cast<int>(ResourceType::Test) && kind != static_cast<int>(ResourceType::Count))
            resources.insert(std::string(RESOURCE_TYPE_NAMES[kind]));
    // Elements share the resource table and are told apart by their prefix: an element named Fire
    // is looked up as Elem_Fire.
    for (int element = 0; element < static_cast<int>(ElementType::Count); ++element)
        resources.insert("Elem_" + std::string(ELEMENT_TYPE_NAMES[element]));
    EXPECT_EQ(Missing("resources", resources), std::vector<std::string>{});

    std::set<std::string> gestures = BuffIconNames();
    // Rune sets are counted from 1, so no picture is asked for value 0.
    for (int set = 1; set < static_cast<int>(RuneType::Count); ++set)
        gestures.insert("Rune_" + std::string(RUNE_TYPE_NAMES[set]));
    gestures.insert("Default");
    // The shapes a unit bar shows for a ready super attack.
    for (const char* shape : {"Swipe", "TickUp", "TickDown", "TickLeft", "TickRight"})
        gestures.insert(shape);
    EXPECT_EQ(Missing("gestures", gestures), std::vector<std::string>{});
}

// The strip shows an event by its icon name from the general table; one that is missing falls back to the default
// star, which tells the player nothing.
TEST_F(IconTablesTest, EveryEventIconIsInTheGeneralTable)
{
    std::set<std::string> icons;
    // A std::function is used so that the lambda can call itself by name. It descends through
    // objects only, and goes on into the children of a node that already gave an icon, so nested
    // events are collected too.
    const std::function<void(const Game::JsonValue&)> walk = [&](const Game::JsonValue& node)
    {
        if (!node.is_object())
            return;
        if (node.contains("params") && node["params"].contains("iconName"))
            icons.insert(node["params"]["iconName"].get<std::string>());
        for (const auto& [key, child] : node.items())
            walk(child);
    };
    walk(SourceList("Events"));
    // Without this an empty list would pass, as nothing would be missing from it.
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(Missing("gestures", icons), std::vector<std::string>{});
}

TEST_F(IconTablesTest, EverySkillIconIsInTheSpellTable)
{
    std::set<std::string> icons;
    // The list is kept in a variable for the whole loop because items() iterates over the value it
    // is called on.
    const Game::JsonValue skills = SourceList("AttackLogicsList");
    for (const auto& [name, skill] : skills.items())
        if (skill.contains("icon"))
            icons.insert(skill["icon"].get<std::string>());
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(Missing("spells", icons), std::vector<std::string>{});
}

TEST(IconGenTest, ABrokenRecipeStopsTheToolNamingTheIconAndTheFault)
{
    const Orv::Test::TempFolder folder;
    struct Case
    {
        const char* recipes;
        const char* message;
    };
    const std::array<Case, 5> cases = {{
        {R"({"icons": {"bad": {"glyph": "star"})", "Broken.json"},
        {R"({"icons": {"bad": {"frame": "square", "glyph": "star"}}})", "bad: unknown frame \"square\""},
        {R"({"icons": {"bad": {"glyph": "teapot"}}})", "bad: unknown glyph \"teapot\""},
        {R"({"icons": {"bad": {"glyph": "star", "badge": "sideways"}}})", "bad: unknown badge \"sideways\""},
        {R"({"icons": {"bad": {"glyph": "star", "colours": ["#fff"]}}})", "Broken.json"},
    }};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.recipes);
        const auto recipes = folder.Path() / "Broken.json";
        // The temporary stream is closed at the end of this statement, so the recipe is complete
        // on disk before the tool starts.
        std::ofstream(recipes) << c.recipes;
        const auto log = folder.Path() / "log.txt";
        const auto out = folder.Path() / "out";
        const std::string command =
            std::string(ORV_ICONGEN) + " " + recipes.string() + " " + out.string() + " 2> " + log.string();
        EXPECT_NE(std::system(command.c_str()), 0);
        std::ifstream in(log);
        const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // All cases share one output folder, so a picture written for one broken recipe would also
        // fail the cases after it.
        EXPECT_FALSE(std::filesystem::exists(out / "bad.svg"));
    }
}
