// The test scene's armies: one stored species per slot, chosen on the developer panel.

#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "engine/core/Random.h"
#include "engine/system/Preferences.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <string>

namespace
{

// Builds both test teams from species names kept in the preferences, and writes each choice back
// so that the next start shows the same armies. Picking is done in two steps that share m_Team and
// m_Slot: SelectMonsterFromTeam remembers the slot and opens the species page, then ChooseMonster
// fills that slot and returns to the teams. The key gives each team a block of ten, so slot 2 is
// "2" for team 0 and "12" for team 1.
std::string SlotKey(int team, int slot)
{
    return std::to_string(slot + 10 * team);
}

// Neighbouring slots get successive elements, and team 1 starts three elements further on than
// team 0, wrapping at ELEMENT_COUNT.
std::string DefaultTestMonster(int team, int slot)
{
    return "Rurer_" + Game::Utils::ToStringCached(static_cast<ElementType>((slot + 3 * team) % ELEMENT_COUNT));
}

} // namespace

void BattleManager::MakeTestArmy()
{
    for (int team = 0; team < 2; ++team)
    {
        ClearTeam(team);
        const int slots = m_Host.GetTeamSlotsCount(team);
        for (int slot = 0; slot < slots; ++slot)
        {
            // A slot without a stored entry gets its default species, while a stored empty name
            // means that the slot was deliberately left empty.
            const std::string name =
                Engine::Preferences::Main().GetString(SlotKey(team, slot), DefaultTestMonster(team, slot));
            MyMonster* monster = name.empty() ? nullptr
                                              : MyMonster::CreateMonster(name, m_TestGrade, m_TestLevel,
                                                                         GeneralQuality::Common, 0, nullptr);
            // The null entry keeps a slot without a monster in the list, so that list positions go
            // on matching slot numbers.
            if (!monster || !AddMonster(monster, team, m_Host.GetTeamSlotTransform(team, slot), slot))
                m_MonstersByTeam[static_cast<std::size_t>(team)].push_back(nullptr);
        }
    }
}

void BattleManager::SelectMonsterFromTeam(int team, int slot)
{
    m_Team = team;
    m_Slot = slot;
    m_TestMode = TestMode::AllMonsters;
}

void BattleManager::ChooseMonster(const std::string& name)
{
    MyMonster* monster =
        name == "NONE" ? nullptr
                       : MyMonster::CreateMonster(name, m_TestGrade, m_TestLevel, GeneralQuality::Common, 0, nullptr);
    ChangeMonster(m_Team, m_Slot, monster);
    // "NONE" is stored as an empty name, which MakeTestArmy reads back as an empty slot.
    Engine::Preferences::Main().SetString(SlotKey(m_Team, m_Slot), name == "NONE" ? std::string() : name);
    m_TestMode = TestMode::BattleList;
}

std::vector<Monster*> BattleManager::GetTestSpecies()
{
    std::vector<Monster*> species;
    for (int grade = 1; grade <= MonstersManager::MaxGrades; ++grade)
        for (Monster* monster : MonstersManager::GetAllMonstersWithGrade(grade))
            species.push_back(monster);
    return species;
}

void BattleManager::RandomizeTestArmies()
{
    const std::vector<Monster*> species = GetTestSpecies();
    if (species.empty())
        return;
    for (int team = 0; team < 2; ++team)
    {
        PlaceEmptyArmy(team);
        for (std::size_t slot = 0; slot < GetFullTeam(team).size(); ++slot)
        {
            // Each pick is chosen like a button of the species page, so it is stored for the next start.
            Monster* pick =
                species[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(species.size())))];
            // ChooseMonster takes its target from these two fields, so they must be set before
            // each call.
            m_Team = team;
            m_Slot = static_cast<int>(slot);
            ChooseMonster(pick->GetName());
        }
    }
}
