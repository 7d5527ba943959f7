// Every reference of the starter content leads somewhere: skills, monsters, dungeons, quests, events, icons and the
// text keys with their format arguments in all four languages. A failure names the file and the entry.
#include "ContentFiles.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/quests/TaskBase.h"
#include "player/quests/TasksConverter.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace
{

using namespace ContentTest;
using Game::JsonValue;

/// The problems found, one line each, reported together so that one run shows every mistake.
class Problems
{
public:
    // The line break comes before each entry, so the collected text starts on a new line under the
    // failure message of the test framework.
    void Add(const std::string& where, const std::string& what) { m_Lines << "\n  " << where << ": " << what; }
    std::string Text() const { return m_Lines.str(); }
    // One Add is enough to make this false, because even two empty strings leave a line break and
    // a colon in the stream.
    bool Empty() const { return m_Lines.str().empty(); }

private:
    std::ostringstream m_Lines;
};

// Cuts a list written as one string: "a, b" gives "a" and "b". Spaces are dropped wherever they
// stand, also inside a name. Empty text gives one empty name, not an empty list, so callers that
// allow an absent list have to skip the empty name themselves.
std::vector<std::string> SplitNames(const std::string& text, char separator = ',')
{
    std::vector<std::string> names;
    std::string piece;
    // The separator added at the end makes the last name leave through the same branch as the
    // others; without it "a,b" would give only "a".
    for (char c : text + separator)
        if (c == separator)
        {
            names.push_back(piece);
            piece.clear();
        }
        else if (c != ' ')
            piece += c;
    return names;
}

/// Calls visit(node, path) for every object in the tree.
template <class F>
void Walk(const JsonValue& node, const std::string& path, F&& visit)
{
    // Parents are visited before their children, and the path grows by a key or an array index at
    // each step, as in "Shop/page/childs/0". Arrays are passed through without a visit of their
    // own, and plain values end the descent.
    if (node.is_object())
    {
        visit(node, path);
        for (const auto& [key, value] : node.items())
            Walk(value, path + "/" + key, visit);
    }
    else if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i)
            Walk(node[i], path + "/" + std::to_string(i), visit);
}

// The numbers of the places such as {0} in a text, as a set: order and repetition do not count, so
// a translation may turn "{0} of {1}" into "{1}: {0}" or use a place twice. Only bare digits
// between the braces match.
std::set<std::string> Placeholders(const std::string& text)
{
    // Built once, since the function runs twice for each key of each language and compiling a
    // regex is slow.
    static const std::regex PLACE(R"(\{(\d+)\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), PLACE); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1]);
    return found;
}

// The framework makes a new fixture for each test, so every test reads the sources again and
// starts without problems. The test bodies mostly just add to m_Problems through the Expect
// helpers, and TearDown turns the collected lines into one failure.
class ContentReferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Monsters = SourceList("MonstersList");
        m_Skills = SourceList("AttackLogicsList");
        m_Basic = SourceList("BasicList");
        m_Dungeons = SourceList("DungeonsList");
        m_Quests = SourceList("QuestsList");
        m_Shop = SourceList("Shop");
        m_Events = SourceList("Events");
        // The names gathered here are what ExpectKind looks up, so this has to follow the loading
        // of MonstersList.
        for (const JsonValue& kind : m_Monsters)
            m_Kinds.insert(kind["params"]["name"].get<std::string>());
        for (const auto& code : Languages())
            m_Texts[code] = SourceTexts(code);
        // Only files directly in the two folders count. An icon is known by its file name without
        // extension, and both folders share one set, so a reference does not tell which of them
        // the icon comes from.
        for (const char* folder : {"icons", "ui/sprites"})
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::filesystem::path(ORV_CONTENT_SOURCE) / folder))
                if (entry.path().extension() == ".svg")
                    m_Icons.insert(entry.path().stem().string());
        // The badge icons that the build draws from their recipes count as well.
        const auto icons = std::filesystem::path(ORV_CONTENT_SOURCE) / "icons";
        // The parsed document needs a variable of its own: items() only refers to it, and a
        // temporary would be gone before the loop reads the first recipe.
        const JsonValue recipes = ReadSource(icons / "generated.json");
        for (const auto& [name, recipe] : recipes["icons"].items())
            m_Icons.insert(name);
    }

    // Adds one line for each language that lacks the key, so a key missing everywhere shows up
    // four times.
    void ExpectText(const std::string& where, const std::string& key)
    {
        for (const auto& code : Languages())
            if (!m_Texts[code].m_Texts.count(key))
                m_Problems.Add(where, "no text \"" + key + "\" in " + code);
    }
    void ExpectKind(const std::string& where, const std::string& name)
    {
        if (!m_Kinds.count(name))
            m_Problems.Add(where, "no monster kind \"" + name + "\"");
    }
    // The key is the field of the node that holds the icon name, such as "icon" or "iconName". A
    // node without that field passes; only an icon that is named has to exist.
    void ExpectIcon(const std::string& where, const JsonValue& node, const char* key)
    {
        if (node.contains(key) && !m_Icons.count(node[key].get<std::string>()))
            m_Problems.Add(where, std::string("no icon \"") + node[key].get<std::string>() + "\" for " + key);
    }
    /// Monster items wherever they stand (waves, drops, rewards, products) name a kind.
    void ExpectMonsterItems(const std::string& file, const JsonValue& root)
    {
        // The whole tree is searched, so a new place for monster items needs no change here as
        // long as its nodes keep one of the two forms below.
        Walk(root, file,
             [&](const JsonValue& node, const std::string& path)
             {
                 const bool monsterItem = node.contains("dropType") && node["dropType"] == "Monster";
                 // Monsters of a wave carry no type, so they are known by having name, grade and
                 // level together. Nodes with a taskType are left out, so a quest task with the
                 // same three fields is not taken for a monster.
                 const bool waveMonster = node.contains("name") && node.contains("grade") && node.contains("level") &&
                                          !node.contains("taskType");
                 // A missing name becomes an empty string here, so it is reported with its path as
                 // an unknown kind instead of ending the test with an exception.
                 if (monsterItem || waveMonster)
                     ExpectKind(path, node.value("name", ""));
             });
    }
    // Runs after the body of each test, also when a fatal assertion ended it early, so the
    // problems found up to then are still printed.
    void TearDown() override { EXPECT_TRUE(m_Problems.Empty()) << m_Problems.Text(); }

    JsonValue m_Monsters, m_Skills, m_Basic, m_Dungeons, m_Quests, m_Shop, m_Events;
    // The params.name of every entry in MonstersList.
    std::set<std::string> m_Kinds;
    // Names without folder or extension, from drawn files and from recipes alike.
    std::set<std::string> m_Icons;
    // By language code, as Languages() lists them.
    std::map<std::string, LanguageTable> m_Texts;
    Problems m_Problems;
};

TEST_F(ContentReferencesTest, EveryLanguageHasEveryKeyWithTheSameFormatArguments)
{
    // English is the reference for the others. It also goes through the loop itself, where it is
    // compared with its own table and cannot differ.
    const LanguageTable& english = m_Texts["EN"];
    for (const auto& code : Languages())
    {
        const LanguageTable& table = m_Texts[code];
        for (const auto& [key, text] : english.m_Texts)
        {
            // The file named is the one that holds the key in English, because a key missing from
            // this language has no file of its own. at() finds it, as SourceTexts fills both maps
            // for each key.
            const std::string where = "texts/" + code + "/" + english.m_Files.at(key) + ": " + key;
            const auto found = table.m_Texts.find(key);
            if (found == table.m_Texts.end())
                m_Problems.Add(where, "missing");
            else if (Placeholders(found->second) != Placeholders(text))
                m_Problems.Add(where, "the arguments differ from the English \"" + text + "\"");
        }
        // The other direction: the loop above goes by the English keys, so it would miss a key
        // that only a translation has. Here the file is the one of that language.
        for (const auto& [key, text] : table.m_Texts)
            if (!english.m_Texts.count(key))
                m_Problems.Add("texts/" + code + "/" + table.m_Files.at(key) + ": " + key, "not in English");
    }
}

// Every quest line of the lists, as the quest bars fill it in, reads whole in every language: every place filled,
// every key there; English, Portuguese and Spanish name one thing in the singular, and a task on any set or any
// grade leaves them out instead of naming them.
TEST_F(ContentReferencesTest, EveryQuestLineReadsWholeInEveryLanguage)
{
    // Keyed by language code and quest id. These are samples of exact wording; quests not named
    // here only get the general check for unfilled places.
    const std::map<std::pair<std::string, std::string>, std::string> expected = {
        {{"EN", "104"}, "Summon 1 monster"},
        {{"ES", "104"}, "Invoca 1 monstruo"},
        {{"PT", "104"}, "Invoque 1 monstro"},
        {{"ES", "107"}, "Mejora runas 1 vez"},
        {{"PT", "107"}, "Melhore runas 1 vez"},
        {{"ES", "106"}, "Libra 1 combate en la arena"},
        {{"PT", "106"}, "Participe de 1 batalha na arena"},
        {{"ES", "101"}, "Derrota a 30 monstruos"},
        {{"EN", "206"}, "Find 10 runes"},
        {{"ES", "206"}, "Encuentra 10 runas"},
        {{"PT", "206"}, "Encontre 10 runas"},
        {{"EN", "208"}, "Equip 3 runes of grade 2 in slots 2, 4 and 6"},
        {{"ES", "208"}, "Equipa 3 runas de grado 2 en las ranuras 2, 4 y 6"},
        {{"PT", "208"}, "Equipe 3 runas de grau 2 nos espaços 2, 4 e 6"},
        {{"RU", "208"}, "Наденьте руны 2 ранга в гнёзда 2, 4 и 6: 3"},
    };
    // Counts the samples that were met. Without it, a sample whose quest has left the lists would
    // never be compared and the test would pass in silence.
    std::size_t seen = 0;
    for (const auto& code : Languages())
    {
        // The table is shared state of LocalizeHelper, so it is changed once per language, before
        // any task of that language is read and described.
        Game::LocalizeHelper::Prepare(
            std::make_shared<const Game::LocalTable>(m_Texts[code].m_Texts.begin(), m_Texts[code].m_Texts.end()));
        for (const auto& [list, quests] : m_Quests.items())
            for (const auto& [id, quest] : quests.items())
                for (const JsonValue& json : quest["tasks"])
                {
                    const std::string line =
                        QuestsManager::TasksConverter::ReadTask(json)->GetLocalizedTaskDescription();
                    const std::string where = "texts/" + code + ": quest " + id;
                    // A brace left in the finished line is a place that got no argument, as in
                    // "Find {0} runes". A line with "!!!" is refused in the same way.
                    if (line.find('{') != std::string::npos || line.find("!!!") != std::string::npos)
                        m_Problems.Add(where, "\"" + line + "\" is not filled in");
                    // Quest ids are the keys of the list, so they stay strings here: {"EN", "206"}
                    // is looked up just as it is written above.
                    if (const auto it = expected.find({code, id}); it != expected.end())
                    {
                        // Counted before the comparison, so a sample with the wrong wording is
                        // reported once, by its text, and does not also upset the count at the
                        // end.
                        ++seen;
                        if (line != it->second)
                            m_Problems.Add(where, "\"" + line + "\" instead of \"" + it->second + "\"");
                    }
                }
    }
    // Takes away the table of the last language, so that tests running later in the same process
    // do not read their texts from it.
    Game::LocalizeHelper::Reset();
    // Equality holds only if each sample is met once, which relies on quest ids being unique over
    // all lists and on one task per quest; QuestsShopAndEventsNameWhatExists checks both.
    EXPECT_EQ(seen, expected.size());
}

TEST_F(ContentReferencesTest, MonstersNameTheirSkillsTextsAndEveryCoefficient)
{
    static const char* CHARACTERISTICS[] = {"Hitpoints",      "Attack",         "Defense",          "Speed",
                                            "CriticalRating", "CriticalDamage", "EffectResistance", "EffectAccuracy",
                                            "Energy"};
    for (const JsonValue& kind : m_Monsters)
    {
        const JsonValue& p = kind["params"];
        const std::string where = "MonstersList: " + p["name"].get<std::string>();
        const std::string name = p["name"];
        // The two endings are searched for anywhere in the name, so this catches a kind without
        // either of them but not one that has more text after it.
        if (name.find("_Fire") == std::string::npos && name.find("_Tut") == std::string::npos)
            m_Problems.Add(where, "a kind is found by name only as <Species>_Fire or <Species>_Tut");
        // An empty "attacks" still gives one empty name from SplitNames, so a monster without
        // skills is reported as having an unknown one.
        for (const std::string& skill : SplitNames(p["attacks"]))
            if (!m_Skills.contains(skill))
                m_Problems.Add(where, "no skill \"" + skill + "\"");
        for (const char* c : CHARACTERISTICS)
            if (!kind["koeffs"].contains(c))
                m_Problems.Add(where, std::string("no coefficient ") + c);
        // An absent speed reads as 0 and fails here too, so it gives two lines: the missing
        // coefficient and this one.
        if (kind["koeffs"].value("Speed", 0.0) <= 0)
            m_Problems.Add(where, "speed must be above 0");
        // The model's asset name is also the text key of the monster's name, so renaming a model
        // means renaming the key in all four languages.
        ExpectText(where, p["assetName"]);
        if (p.value("assetFolder", "").empty() || p.value("assetName", "").empty())
            m_Problems.Add(where, "no model");
    }
}

TEST_F(ContentReferencesTest, SkillsHaveTextsIconsAndTheRulesTheBattleNeeds)
{
    // Collected over all monsters first, because a skill can only be called unused after the last
    // monster has been read.
    std::set<std::string> used;
    for (const JsonValue& kind : m_Monsters)
        for (const std::string& skill : SplitNames(kind["params"]["attacks"]))
            used.insert(skill);
    // Both sets fill up while the actions are walked and are compared only after the loop, where
    // the question is what the skills cover together, not what one of them does.
    std::set<std::string> actions;
    std::set<std::string> buffs;
    for (const auto& [name, skill] : m_Skills.items())
    {
        const std::string where = "AttackLogicsList: " + name;
        if (!used.count(name))
            m_Problems.Add(where, "no monster has this skill");
        // Each skill needs two keys made from its own name: "sp_" and "spd_" in front of it.
        ExpectText(where, "sp_" + name);
        ExpectText(where, "spd_" + name);
        ExpectIcon(where, skill, "icon");
        // Fields left out of the source are read with a default here and below: "Enemy" for the
        // target, "Lower" for the line filter, "OneMonster" for the destination. A rule therefore
        // also judges a skill that does not write the field.
        const std::string target = skill.value("targetType", "Enemy");
        const bool friendly = target == "Friend" || target == "DeadFriend" || target == "FriendNotMe";
        // Actions can stand inside other actions, so the tree is walked instead of looping over
        // the top level. The visitor also meets nodes that are no actions, which is why each check
        // first asks for its field.
        Walk(skill["actions"], where,
             [&](const JsonValue& action, const std::string& path)
             {
                 if (action.contains("actionClass"))
                     actions.insert(action["actionClass"].get<std::string>());
                 if (action.contains("buffType"))
                 {
                     const std::string kind = action["buffType"];
                     buffs.insert(kind);
                     // Shields, bombs and damage or heals over turns size themselves with their own calculator.
                     if ((kind == "AbsorbDamage" || kind == "BuffBomb" || kind == "DamageOverTime" ||
                          kind == "RestoreHP") &&
                         !action.contains("damageCalculator"))
                         m_Problems.Add(path, "a " + kind + " buff needs its own damageCalculator");
                 }
                 // Empty for a node without actionClass, so the rules for single classes below
                 // pass over it.
                 const std::string cls = action.value("actionClass", "");
                 // The filter belongs to the skill, not to the action. Left out it reads as
                 // "Lower", so a skill that heals or revives has to write "None" itself.
                 if ((cls == "ActionHeal" || cls == "ActionRevive") && skill.value("lineFilter", "Lower") != "None")
                     m_Problems.Add(path, "heals and revives need \"lineFilter\": \"None\"");
                 // Looked up among the built content, not the sources, so an effect has to be
                 // built before a skill may name it. Assets in other folders are not checked here.
                 if (action.contains("assetInfo") && action["assetInfo"].value("folder", "") == "Effects" &&
                     !std::filesystem::exists(std::filesystem::path(ORV_CONTENT_ROOT) / "effects" /
                                              (action["assetInfo"].value("name", "") + ".xml")))
                     m_Problems.Add(path, "no effect \"" + action["assetInfo"].value("name", "") + "\"");
                 // Buffs, dispels and bar changes act on the skill's own targets, the user, or both; a team-wide one is
                 // a
                 // skill on every target of that side.
                 const std::string destination = action.value("destination", "OneMonster");
                 if ((cls == "ActionApplyBuff" || cls == "ActionDispell") && destination != "OneMonster" &&
                     destination != "Self" && destination != "OneMonsterAndSelf")
                     m_Problems.Add(path, cls + " does not reach \"" + destination + "\"");
                 // A ball without a damageCalculator is left alone, since it is not meant to hurt.
                 // With one, a missing damageAtTheEnd counts as false and is reported.
                 if (cls == "ActionLaunchBall" && action.contains("damageCalculator") &&
                     !action.value("damageAtTheEnd", false))
                     m_Problems.Add(path, "a projectile hurts only with damageAtTheEnd");
             });
        if (friendly && skill.value("meleeAttack", false))
            m_Problems.Add(where, "a skill on friends is no melee attack");
    }
    // Between them the skills use every buff kind (the rune-set kinds come from runes) and every action but the two
    // bar changes.
    for (const char* action :
         {"ActionAnimatorTrigger", "ActionLaunchBall", "ActionEffect", "ActionDamage", "ActionHeal", "ActionApplyBuff",
          "ActionJumpToTarget", "ActionChangeAttackAndEnergyBar", "ActionRevive", "ActionDispell",
          "ActionMaterialPowerUp", "ActionMaterialEvolve", "ActionShakeCamera"})
        if (!actions.count(action))
            m_Problems.Add("AttackLogicsList", std::string("no skill uses ") + action);
    // The English texts serve as the list of buff kinds: "Buff_AbsorbDamage" stands for
    // AbsorbDamage, the part after the five characters of the prefix. Adding such a text therefore
    // calls for a skill that applies the buff, unless it begins with "Buff_RuneSet".
    for (const auto& [key, text] : m_Texts["EN"].m_Texts)
        if (key.rfind("Buff_", 0) == 0 && key.rfind("Buff_RuneSet", 0) != 0 && !buffs.count(key.substr(5)))
            m_Problems.Add("AttackLogicsList", "no skill uses the buff " + key.substr(5));
}

TEST_F(ContentReferencesTest, DungeonsNameKindsTextsTalksAndFitTheirSlots)
{
    static const std::set<std::string> SPEAKERS = {"Vize", "Scira", "Baron", "Collector", "Captain"};
    // One set for all three types, so a story dungeon and a zuzu dungeon may not share a name
    // either.
    std::set<std::string> names;
    for (const char* type : {"story", "dungeons", "zuzu"})
        for (const JsonValue& dungeon : m_Dungeons[type])
        {
            const std::string name = dungeon["dungeonName"];
            const std::string where = std::string("DungeonsList: ") + type + " " + name;
            if (!names.insert(name).second)
                m_Problems.Add(where, "the name is used twice");
            ExpectText(where, name);
            ExpectIcon(where, dungeon, "iconName");
            for (const JsonValue& difficulty : dungeon["dungeonDifficulty"])
            {
                if (!difficulty.contains("drop"))
                    m_Problems.Add(where, "a difficulty without \"drop\"");
                // A difficulty may do without levels; the empty array then skips the loops below.
                const JsonValue levels = difficulty.value("levels", JsonValue::array());
                for (const JsonValue& level : levels)
                    for (const JsonValue& wave : level["waves"])
                    {
                        const std::string at = where + " " + level["levelName"].get<std::string>();
                        if (wave["monsters"].size() > 5)
                            m_Problems.Add(at, "a wave of more than five monsters");
                        if (!wave.contains("params"))
                            m_Problems.Add(at, "a wave without \"params\"");
                        // A talk is a list of lines split by commas, each made of speaker, text
                        // key and number, as in "Baron:some_key:2".
                        for (const char* key : {"talk_before", "talk_after"})
                            for (const std::string& line : SplitNames(wave["params"].value(key, std::string()), ','))
                            {
                                // A wave without a talk arrives as one empty piece, which is no
                                // mistake.
                                if (line.empty())
                                    continue;
                                // The second split takes one line apart at its colons. Only the
                                // count of parts and the speaker are checked, then the key in the
                                // middle; the number is not looked at.
                                const auto parts = SplitNames(line, ':');
                                if (parts.size() != 3 || !SPEAKERS.count(parts[0]))
                                    m_Problems.Add(at, "the talk line \"" + line + "\" is no speaker:key:number");
                                else
                                    ExpectText(at, parts[1]);
                            }
                    }
            }
        }
    ExpectMonsterItems("DungeonsList", m_Dungeons);
    ExpectMonsterItems("BasicList", m_Basic["tutorialData"]);
    // These fields hold the name of a kind directly, not an item node, so the walk over
    // tutorialData above cannot see them.
    for (const char* key : {"tut_sum_mon", "tut_sum_mon2", "tut_pow_mon"})
        ExpectKind(std::string("BasicList: tutorialData ") + key, m_Basic["tutorialData"]["params"][key]);
    // Has to come after the loops that fill the names.
    if (!names.count("Location 00") || !names.count("Location 01"))
        m_Problems.Add("DungeonsList", "the tutorial \"Location 00\" and the first planet \"Location 01\" are needed");
    for (const auto& [key, summon] : m_Basic["summonClass"]["childs"]["summons"]["childs"].items())
        ExpectText("BasicList: summon " + key, summon["params"]["name"]);
}

TEST_F(ContentReferencesTest, QuestsShopAndEventsNameWhatExists)
{
    std::set<std::string> dungeons;
    for (const char* type : {"story", "dungeons", "zuzu"})
        for (const JsonValue& dungeon : m_Dungeons[type])
            dungeons.insert(dungeon["dungeonName"]);
    // Shared by all lists, so an id used in one list may not return in another.
    std::set<int> questIds;
    // Filled by the quest loop and read by the event checks further down, so the quests have to
    // come first.
    std::set<int> eventQuests;
    std::set<std::string> taskKinds;
    for (const auto& [list, quests] : m_Quests.items())
        for (const auto& [id, quest] : quests.items())
        {
            const std::string where = "QuestsList: " + list + " " + id;
            if (!questIds.insert(quest["id"].get<int>()).second)
                m_Problems.Add(where, "the id is used twice");
            // The same facts stand in three places and have to agree: the quest under key "104" of
            // a list has the id 104 and names that list as its questListType.
            if (std::to_string(quest["id"].get<int>()) != id || quest["questListType"] != list)
                m_Problems.Add(where, "the key, id and list type disagree");
            if (quest["tasks"].size() != 1)
                m_Problems.Add(where, "a quest has exactly one task");
            for (const JsonValue& task : quest["tasks"])
            {
                taskKinds.insert(task["taskType"].get<std::string>());
                if (task.contains("dungeonName") && !dungeons.count(task["dungeonName"]))
                    m_Problems.Add(where, "no dungeon " + task["dungeonName"].get<std::string>());
                if (task.value("idle", false))
                    m_Problems.Add(where, "an idle task never completes");
            }
            // Only story quests have a heading and a description of their own, under "q_<id>_h"
            // and "q_<id>_d".
            if (list == "StoryQuests")
            {
                ExpectText(where, "q_" + id + "_h");
                ExpectText(where, "q_" + id + "_d");
                ExpectIcon(where, quest, "iconName");
            }
            if (list == "EventsQuests")
                eventQuests.insert(quest["id"].get<int>());
        }
    // A list that is absent altogether passes as well, since reading an absent key here gives a
    // null value, which counts as empty.
    if (!m_Quests["Quests"].empty())
        m_Problems.Add("QuestsList: Quests", "the list has no tab, so it stays empty");
    // Compared for equality, so a new task kind used by a quest fails here too until the number is
    // raised.
    if (taskKinds.size() != 26)
        m_Problems.Add("QuestsList", "the quests use " + std::to_string(taskKinds.size()) + " of the 26 task kinds");

    for (const auto& [page, node] : m_Shop.items())
    {
        // A page without products gives an empty object and is passed over.
        const JsonValue bundles = node["childs"]["ingame"].value("childs", JsonValue::object());
        for (const auto& [name, bundle] : bundles.items())
        {
            const std::string where = "Shop: " + page + " " + name;
            ExpectText(where, name);
            if (bundle["params"].contains("description"))
                ExpectText(where, bundle["params"]["description"]);
            if (bundle["childs"]["price"]["childs"].size() != 1)
                m_Problems.Add(where, "a price of exactly one entry");
            // Slot 23 is row 2, column 3 and passes. 9 fails because its row is 0, 20 because its
            // column is 0, and 24 because there is no fourth column.
            const int slot = bundle["params"]["slot"];
            if (slot / 10 < 1 || slot % 10 < 1 || slot % 10 > 3)
                m_Problems.Add(where, "the slot is row x 10 + column, both from 1, three columns");
        }
    }
    ExpectMonsterItems("Shop", m_Shop);

    // Gathered while walking the events and used afterwards for the dungeons that belong to one,
    // so that loop cannot move up.
    std::set<std::string> eventNames;
    Walk(m_Events, "Events",
         [&](const JsonValue& node, const std::string& path)
         {
             // Event nodes; reward items and resource entries stand in nodes of the same form.
             if (!node.contains("params") || node["params"].value("isFolder", false) ||
                 !node["params"].contains("name") || node["params"].contains("dropType"))
                 return;
             const JsonValue& p = node["params"];
             const std::string name = p["name"];
             if (!eventNames.insert(name).second)
                 m_Problems.Add(path, "the event name " + name + " is used twice");
             ExpectText(path, name);
             if (p.contains("description"))
                 ExpectText(path, p["description"]);
             ExpectIcon(path, p, "iconName");
             // An event without dungeons gives one empty name from SplitNames, hence the test for
             // empty.
             for (const std::string& dungeon : SplitNames(p.value("dungeons", std::string())))
                 if (!dungeon.empty() && !dungeons.count(dungeon))
                     m_Problems.Add(path, "no dungeon " + dungeon);
             // The quest has to come from EventsQuests; an id that exists only in another list is
             // reported as well.
             if (p.contains("questId") && !eventQuests.count(p["questId"].get<int>()))
                 m_Problems.Add(path, "no event quest " + std::to_string(p["questId"].get<int>()));
             // An absent visibility reads as "Global" and is free of this rule. A local event has
             // to write OneTime and fromNow itself, because the defaults for both fail the check.
             if (p.value("gameEventVisibility", "Global") == "Local" &&
                 (p.value("gameEventPeriodicity", "") != "OneTime" || !p.value("fromNow", false) ||
                  p.contains("dateFrom")))
                 m_Problems.Add(path, "a local event is OneTime from now, without dates");
         });
    for (const JsonValue& dungeon : m_Dungeons["dungeons"])
        if (dungeon.contains("eventName") && !eventNames.count(dungeon["eventName"]))
            m_Problems.Add("DungeonsList: " + dungeon["dungeonName"].get<std::string>(),
                           "no event " + dungeon["eventName"].get<std::string>());
    ExpectMonsterItems("Events", m_Events);
}

} // namespace
