#pragma once

#include "player/profile/ResourceType.h"

#include <array>
#include <string>
#include <vector>

/// One monster of a tutorial wave as the balance list names it.
struct TutorialMonster
{
    std::string m_Name;
    int m_Grade = 0;
    int m_Level = 0;
    /// A GeneralQuality value.
    int m_Quality = 0;
};

/// Tutorial and unlock settings of the balance list. Aliased as BasicParams::TutorialData.
struct TutorialData
{
    /// Wave 0 holds a new player's starting monsters.
    std::vector<std::vector<TutorialMonster>> m_TutorialWaves;
    std::array<int, RESOURCE_KINDS> m_InitialResources{};
    int m_MinLevelForDungeon = 0;
    int m_MinLevelForArena = 0;
    int m_MinLevelForAutoBattle = 0;
    int m_MinLevelForEvents = 0;
    int m_MinLevelForBosses = 10;
    /// Entry level - 1 is what leaving that level needs.
    std::vector<int> m_PlayerExperienceForTheFirstLevels;
    int m_ExperienceForBattles = 0;
    std::string m_SummonedMonster;
    std::string m_SummonedMonster2;
    std::string m_PowerUpMonster;

    const std::string& GetPowerUpMonster() const { return m_PowerUpMonster; }
    /// Tutorial wave 0; empty when the list has none.
    const std::vector<TutorialMonster>& GetMyInitialMonsters() const;
    /// Wave n from 0; empty when there is none.
    const std::vector<TutorialMonster>& GetTutorialWave(int n) const;
};
