/*
 * Turns the JSON text of a prepared profile into plain values and then plays them into a player's
 * profile. Parsing checks only the shape and the JSON types; names such as a rarity, a resource or
 * a difficulty stay text until ApplyTo looks them up, so a misspelled one is reported only there.
 * Problems are thrown as PreparedProfileError, with the path of the member where parsing finds
 * them. ApplyTo undoes nothing when it throws: the player keeps the changes made so far, so the
 * caller must drop that profile instead of saving it.
 */
#include "app/PreparedProfile.h"

#include "foundation/util/EnumHelper.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/GlobalStatistics.h"
#include "player/runes/Rune.h"
#include "ui/tutorial/Tutorial.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace App
{

namespace
{

using Json = nlohmann::json;
using Game::Utils::EnumHelper;

/// The member as T when present; a member of another type is refused with its path.
template <typename T>
void Take(const Json& object, const char* key, T& out, const std::string& where)
{
    // An absent member leaves out as it was, which makes the initialisers of the entry structs the
    // defaults of the file format.
    const auto it = object.find(key);
    if (it == object.end())
        return;
    try
    {
        out = it->get<T>();
    }
    catch (const Json::exception&)
    {
        // The path is put together from both parts: "monsters[0]." and "level" give
        // "monsters[0].level has the wrong type".
        throw PreparedProfileError(fmt::format("{}{} has the wrong type", where, key));
    }
}

// Overload for members where "not given" must stay apart from any value: out stays empty without
// the key. The inner call passes a plain T and so reaches the overload above, which does the type
// check.
template <typename T>
void Take(const Json& object, const char* key, std::optional<T>& out, const std::string& where)
{
    if (object.contains(key))
    {
        T value{};
        Take(object, key, value, where);
        out = value;
    }
}

// Hands its argument back, so that a check can stand inside an expression. An empty path means the
// root of the file.
const Json& Object(const Json& value, const std::string& where)
{
    if (!value.is_object())
        throw PreparedProfileError(fmt::format("{} is no object", where.empty() ? "the file" : where));
    return value;
}

// Null means the key is absent, which callers take as an empty list; a value of another type
// throws. The pointer leads into the document and is good only while that lives.
const Json* Array(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        throw PreparedProfileError(fmt::format("{}{} is no list", where, key));
    return &*it;
}

// The path comes without a final dot here, as the object itself is named in one message; the dot
// is added for its members.
PreparedProfile::RuneEntry ReadRune(const Json& value, const std::string& where)
{
    Object(value, where);
    PreparedProfile::RuneEntry rune;
    Take(value, "set", rune.set, where + ".");
    Take(value, "slot", rune.slot, where + ".");
    Take(value, "grade", rune.grade, where + ".");
    Take(value, "rarity", rune.rarity, where + ".");
    Take(value, "level", rune.level, where + ".");
    return rune;
}

// Here the path is a prefix that is empty or already ends in a dot: "monsters[0]." leads to
// "monsters[0].runes[2]", the root to "runes[2]".
std::vector<PreparedProfile::RuneEntry> ReadRunes(const Json& object, const std::string& where)
{
    std::vector<PreparedProfile::RuneEntry> runes;
    if (const Json* list = Array(object, "runes", where))
        for (std::size_t i = 0; i < list->size(); ++i)
            runes.push_back(ReadRune((*list)[i], fmt::format("{}runes[{}]", where, i)));
    return runes;
}

// Looks an enum value up by its name; what only words the message, as in: unknown rarity "Blue".
template <typename E>
E Named(const std::string& text, const char* what)
{
    E value{};
    if (!EnumHelper::TryParseEnum(text, value))
        throw PreparedProfileError(fmt::format("unknown {} \"{}\"", what, text));
    return value;
}

std::shared_ptr<Game::Main::Rune> MakeRune(const PreparedProfile::RuneEntry& entry)
{
    auto rune = Game::Main::Rune::GenerateRune(Named<GeneralQuality>(entry.rarity, "rarity"), entry.grade, entry.slot,
                                               Named<RuneType>(entry.set, "rune set"));
    if (!rune)
        throw PreparedProfileError(
            fmt::format("the lists make no {} rune of grade {} for slot {}", entry.set, entry.grade, entry.slot));
    // Upgrades that always succeed, so that the rune's stats are those of a real upgrade.
    const auto always = [](float, int) { return true; };
    // A new rune is raised one level per pass, so level 3 needs three upgrades in a row to
    // succeed, and level 0 leaves the rune as generated.
    for (int i = 0; i < entry.level; ++i)
        if (rune->LevelUp(always) != VeskErrors::NoError)
            throw PreparedProfileError(fmt::format("a {} rune cannot reach level {}", entry.set, entry.level));
    return rune;
}

/// Every story level before the position counts as won once: on the position's difficulty and those below it.
void WinStoryUpTo(PlayerInfo& player, const PreparedProfile::StoryPosition& story)
{
    // The difficulty and the planet are both checked before the first win is counted, so an
    // unknown position changes no statistics.
    const Difficulty difficulty = Named<Difficulty>(story.difficulty, "difficulty");
    Dungeon* target = DungeonsManager::GetDungeonByNumber(DungeonType::Story, story.planet);
    if (!target || !target->GetDungeonByDifficulty(difficulty))
        throw PreparedProfileError(fmt::format("the story has no planet {} on {}", story.planet, story.difficulty));
    auto& statistics = player.GetGlobalStatistics();
    for (const auto& dungeon : DungeonsManager::GetAllDungeonsByType(DungeonType::Story))
    {
        const int planet = dungeon->m_DungeonOrder;
        if (planet > story.planet)
            continue;
        for (const auto& level : dungeon->m_DungeonDiffuculty)
        {
            if (level->m_Difficulty > difficulty)
                continue;
            for (const DungeonLevel& stage : level->m_Levels)
            {
                // For planet 2, level 3 on a given difficulty, this takes all levels of planet 1
                // and levels 1 and 2 of planet 2; with won set, level 3 too. On each lower
                // difficulty all levels of both planets count. Planets after 2 were skipped above,
                // on the lower difficulties as well. The comparisons need Difficulty's values to
                // rise with the difficulty.
                const bool before = planet < story.planet || level->m_Difficulty < difficulty ||
                                    stage.m_LevelOrder < story.level ||
                                    (story.won && stage.m_LevelOrder == story.level);
                // A level that is already complete keeps its count, so it is not counted as won a
                // second time.
                if (before && !player.IsLevelComplete(stage))
                    statistics.IncParameterPrivate(Game::Main::GlobalStatistics::GetDungeonKey(stage, 0), 1);
            }
        }
    }
    // Comes after the wins are counted, because the planet's first open level follows from them.
    // With won set that would no longer be the level asked for, hence the extra call.
    player.SetPlayerPlanet(story.planet, static_cast<int>(difficulty));
    // The planet stands on its first open level; a replayed one is stood on by hand.
    if (story.won)
        player.SetPlayerPlanetLevel(story.level);
}

} // namespace

PreparedProfile PreparedProfile::Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw PreparedProfileError(fmt::format("The prepared profile {} cannot be read.", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    try
    {
        // Parse throws bare fragments, and the handler adds the file's name and the full stop:
        // "The prepared profile a.json: it is no JSON."
        return Parse(text.str());
    }
    catch (const PreparedProfileError& e)
    {
        throw PreparedProfileError(fmt::format("The prepared profile {}: {}.", file.string(), e.what()));
    }
}

PreparedProfile PreparedProfile::Parse(const std::string& text)
{
    // With exceptions switched off, bad text gives a discarded value, which is turned into this
    // module's own error.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw PreparedProfileError("it is no JSON");
    Object(root, "");
    PreparedProfile profile;
    Take(root, "name", profile.name, "");
    Take(root, "level", profile.level, "");
    Take(root, "tutorialFinished", profile.tutorialFinished, "");
    if (root.contains("story"))
    {
        // The contains check has to come first: indexing a const object with a missing key is
        // undefined in this library.
        const Json& story = Object(root["story"], "story");
        StoryPosition position;
        Take(story, "planet", position.planet, "story.");
        Take(story, "difficulty", position.difficulty, "story.");
        Take(story, "level", position.level, "story.");
        Take(story, "won", position.won, "story.");
        // A "story" that is an empty object still counts as given and stands for the defaults,
        // planet 1 and level 1.
        profile.story = position;
    }
    Take(root, "resources", profile.resources, "");
    if (const Json* list = Array(root, "monsters", ""))
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            const std::string where = fmt::format("monsters[{}]", i);
            const Json& value = Object((*list)[i], where);
            MonsterEntry monster;
            Take(value, "name", monster.name, where + ".");
            Take(value, "grade", monster.grade, where + ".");
            Take(value, "level", monster.level, where + ".");
            Take(value, "quality", monster.quality, where + ".");
            Take(value, "teamSlot", monster.teamSlot, where + ".");
            monster.runes = ReadRunes(value, where + ".");
            profile.monsters.push_back(std::move(monster));
        }
    profile.runes = ReadRunes(root, "");
    Take(root, "events", profile.events, "");
    return profile;
}

void PreparedProfile::ApplyTo(PlayerInfo& player) const
{
    if (tutorialFinished)
        player.SetLastTutorialPhase(RUI::Tutorial::TutorialEnded);
    if (name)
        player.SetPlayerName(*name);
    // The file counts levels as the player sees them, from 1, and the profile from 0: 12 is stored
    // as 11.
    if (level)
        player.SetPlayerLevel(*level - 1);
    if (story)
        WinStoryUpTo(player, *story);
    for (const auto& [kind, amount] : resources)
        player.SetResources(Named<ResourceType>(kind, "resource"), amount);
    for (const MonsterEntry& entry : monsters)
    {
        MyMonster* monster = nullptr;
        const VeskErrors summoned = player.SummonHero(entry.name, entry.grade, entry.level,
                                                      Named<GeneralQuality>(entry.quality, "quality"), monster);
        // Both the result code and the pointer are checked, since the steps below use the monster.
        if (summoned != VeskErrors::NoError || !monster)
            throw PreparedProfileError(
                fmt::format("the monster {} cannot be given ({})", entry.name, Game::Utils::ToStringCached(summoned)));
        // The test asks whether a slot was given, not whether it is nonzero: slot 0 is a real team
        // slot.
        if (entry.teamSlot && player.ActivateMonster(monster, *entry.teamSlot) != VeskErrors::NoError)
            throw PreparedProfileError(fmt::format("{} cannot join team slot {}", entry.name, *entry.teamSlot));
        for (const RuneEntry& runeEntry : entry.runes)
        {
            auto rune = MakeRune(runeEntry);
            // The rune is first made the player's own and then put on the monster.
            player.AddRune(rune);
            if (player.PutOnRune(rune, monster) != VeskErrors::NoError)
                throw PreparedProfileError(fmt::format("{} cannot wear a rune in slot {}", entry.name, runeEntry.slot));
        }
    }
    for (const RuneEntry& entry : runes)
        if (player.AddRuneFromOutside(MakeRune(entry)) != VeskErrors::NoError)
            throw PreparedProfileError("the rune storage is full");
    for (const std::string& event : events)
    {
        // Asked before the start, so that a misspelled event stops the preparation with its name
        // in the message.
        if (!player.IsLocalEventKnown(event))
            throw PreparedProfileError(fmt::format("the events list has no local event \"{}\"", event));
        player.StartLocalEvent(event);
    }
}

} // namespace App
