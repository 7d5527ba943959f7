#pragma once

// The state behind MonstersManager's static operations, shared by its source files only.

#include "player/monsters/GradeTables.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Monster;

struct MonstersCatalogue
{
    /// Every template by kind name; each installed template stays alive for the run.
    std::map<std::string, std::shared_ptr<Monster>> m_AllMonsters;
    bool m_MonstersPrepared = false;
    /// Absent until the first grades list.
    std::optional<Grades> m_AllGrades;

    static MonstersCatalogue& Get();
};
