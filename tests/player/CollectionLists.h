#pragma once

// The fixture lists of the collection tests: grades, monsters and the rune configuration, installed fresh.

#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

inline Game::JsonValue ReadFixture(const std::string& name)
{
    const std::string path = std::string(ORV_PLAYER_FIXTURES) + "/" + name;
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("no fixture " + path);
    return Game::JsonValue::parse(file);
}

/// Installs the fixture grades, monsters and runes in an empty catalogue.
inline void InstallCollectionLists()
{
    MonstersManager::Reset();
    if (!MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadFixture("grades.json"))) ||
        !MonstersManager::PrepareMonsters(*Game::Models::ReadMonsterMetaList(ReadFixture("monsters.json"))))
        throw std::runtime_error("the fixture lists do not install");
    RunesInfo::Install(RunesInfo::Read(ReadFixture("runes.json")));
    Game::Main::Rune::PrepareRuneSets();
}
