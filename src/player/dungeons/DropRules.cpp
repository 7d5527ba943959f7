/*
 * Supplies the default functions behind the DropRules hooks, which forward to the monster and rune
 * catalogues. GiveMonster starts empty, so a caller must test it before calling.
 */
#include "player/dungeons/DropRules.h"

#include "foundation/util/EnumNames.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/runes/Rune.h"

// The catalogue's own rules; the profile installs GiveMonster once it can summon.
DropRules::ScaleMonsterRule DropRules::ScaleMonster = [](const std::string& name, float scale, int& grade, int& level)
{
    // Grade and level are both input and result; for a name without a template they stay as they
    // were.
    if (const Monster* monster = MonstersManager::GetMonsterByName(name))
        MonstersManager::CalculateScaledMonsterParams(grade, level, monster->GetNaturalGrade(), scale, grade, level);
};
DropRules::GiveMonsterRule DropRules::GiveMonster;
DropRules::GenerateRuneRule DropRules::GenerateRune = [](int quality, int grade, int slot, int type)
{
    return Game::Main::Rune::GenerateRune(static_cast<GeneralQuality>(quality), grade, slot,
                                          static_cast<RuneType>(type));
};
DropRules::RuneSetNameRule DropRules::RuneSetName = [](const Game::Main::Rune& rune)
{ return Game::Utils::ToStringCached(rune.GetRuneType()); };
