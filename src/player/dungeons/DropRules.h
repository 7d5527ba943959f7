#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game::Main
{
class Rune;
}
class PlayerInfo;

/// What the dungeons and their drops use of the monster and rune rules. The monster and rune catalogues install
/// these once; an unset rule leaves monsters as listed, gives no monster and drops no rune.
struct DropRules
{
    /// Rescales an enemy's grade and level by a difficulty factor from its template's natural grade.
    using ScaleMonsterRule = std::function<void(const std::string& name, float scale, int& grade, int& level)>;
    /// Makes a rune of a quality index, grade 1..6, slot 1..6 and set type (1..10).
    using GenerateRuneRule =
        std::function<std::shared_ptr<Game::Main::Rune>(int quality, int grade, int slot, int type)>;
    /// The name of a rune's set type, for analytics.
    using RuneSetNameRule = std::function<std::string(const Game::Main::Rune& rune)>;

    /// Gives the player one owned monster of a template, grade, level and quality index.
    using GiveMonsterRule =
        std::function<void(PlayerInfo& player, const std::string& name, int grade, int level, int quality)>;

    static ScaleMonsterRule ScaleMonster;
    static GiveMonsterRule GiveMonster;
    static GenerateRuneRule GenerateRune;
    static RuneSetNameRule RuneSetName;
};
