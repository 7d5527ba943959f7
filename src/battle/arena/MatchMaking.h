#pragma once

#include "player/monsters/MonsterTypes.h"

#include <span>

class MyMonster;

/// Builds the arena opponent's team from the player's rating and the player's own team.
class MatchMaking
{
public:
    /// What a band of 500 rating points gives the opponent.
    struct Band
    {
        float e = 0.0f; ///< the chance of each higher roll
        int lowGrade = 2;
        int highGrade = 2;
        GeneralQuality runeQuality = GeneralQuality::Common;
        int runeGrade = 1;
        int lowUpgrades = 0;
        int highUpgrades = 0;
    };
    static constexpr int BAND_WIDTH = 500;
    /// The grade a monster is made at, at most; the band's grade may be higher only to choose its template.
    static constexpr int MAX_GRADE = 6;
    /// The first two entries stand in the front line.
    static constexpr int FRONT_LINE_ENTRIES = 2;

    static Band GetBand(int rating);

    /// Fills army with one opponent monster for every entry of the player's team (one per team slot, empty slots
    /// as null), whose runes copy the set types the player's monster wears slot by slot. The monsters have no
    /// owner; entries beyond the army's size are left out with an error.
    static void PrepareArenaEnemy(std::span<MyMonster* const> playerTeam, std::span<MyMonster*> army, int rating);
};
