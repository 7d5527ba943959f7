#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class PlayerInfo;

namespace App
{

/// A prepared profile file that cannot be read or names something the game does not know.
class PreparedProfileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A player's state written as a small JSON file, for starting a playtest where a journey needs it. It is applied
/// to a new profile through the profile's own operations, so the save written from it is the game's own:
///
///     {"name": "Tester", "level": 12, "tutorialFinished": true,
///      "story": {"planet": 2, "difficulty": "Normal", "level": 3},
///      "resources": {"Magic": 90000, "Gems": 500, "ArenaRating": 1200},
///      "monsters": [{"name": "Cindrake_Fire", "grade": 4, "level": 20, "quality": "Rare", "teamSlot": 0,
///                    "runes": [{"set": "Power", "slot": 1, "grade": 3, "rarity": "Rare", "level": 3}]}],
///      "runes": [{"set": "Speed", "slot": 2, "grade": 2}], "events": ["event_lvl_up_to_3"]}
///
/// Every member is optional. "story" marks every story level before that position as won, on that difficulty and
/// the ones below it. "teamSlot" puts the monster into that team slot (0 to 4). "events" starts local events.
class PreparedProfile
{
public:
    struct RuneEntry
    {
        std::string set;
        int slot = 1;
        int grade = 1;
        std::string rarity = "Common";
        int level = 0;
    };
    struct MonsterEntry
    {
        std::string name;
        int grade = 1;
        int level = 1;
        std::string quality = "Common";
        std::optional<int> teamSlot;
        std::vector<RuneEntry> runes;
    };
    struct StoryPosition
    {
        int planet = 1;
        std::string difficulty = "Normal";
        int level = 1;
        /// The level at the position counts as won once too, as for a player who comes back to replay it.
        bool won = false;
    };

    /// Throws PreparedProfileError naming the file and what is wrong with it.
    static PreparedProfile Read(const std::filesystem::path& file);
    /// Throws PreparedProfileError for a member of the wrong type.
    static PreparedProfile Parse(const std::string& text);

    /// Applies everything to a profile that has just been made; throws PreparedProfileError for a monster, rune,
    /// resource or story position that the installed lists do not know.
    void ApplyTo(PlayerInfo& player) const;

    std::optional<std::string> name;
    /// As the player sees it, from 1.
    std::optional<int> level;
    bool tutorialFinished = true;
    std::optional<StoryPosition> story;
    std::map<std::string, int> resources;
    std::vector<MonsterEntry> monsters;
    std::vector<RuneEntry> runes;
    std::vector<std::string> events;
};

} // namespace App
