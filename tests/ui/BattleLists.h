#pragma once

#include "battle/BattleFixture.h"

#include <gtest/gtest.h>
#include <string>

/// The battle tests' lists for screens that show a real team: balance, grades, monsters and skills. Call it with
/// ASSERT_NO_FATAL_FAILURE; MonstersManager::Reset and SkillCatalogue::Reset undo it.
inline void InstallBattleLists()
{
    using namespace BattleTest;
    MonstersManager::Reset();
    SkillCatalogue::Reset();
    const std::string player = ORV_PLAYER_FIXTURES;
    BasicParams::InitParams(Game::Models::BasicParamsConverter::ReadJson(BattleFixtureJson("basic.json")));
    ASSERT_TRUE(MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadJsonFile(player + "/grades.json"))));
    ASSERT_TRUE(
        MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(ReadJsonFile(player + "/monsters.json"))));
    SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(BattleFixtureJson("skills.json")));
    BattleManager::Reset();
}
