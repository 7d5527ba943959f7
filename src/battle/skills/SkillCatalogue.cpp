/*
 * Keeps the installed skills and the skill sets of each species in one Catalogue shared by the
 * whole process. PrepareAttackLogics merges a list into the skills and raises the generation.
 * GetSkills compares that number and the species' names with what it cached, and has
 * MonsterSkills::Init rebuild the sets when either differs.
 */
#include "battle/skills/SkillCatalogue.h"

#include "battle/skills/AttackLogic.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/MonsterSkills.h"
#include "player/monsters/Monster.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace
{

struct CachedSkills
{
    // The catalogue starts at 1 and counts up, so the 0 of a new entry forces its first build.
    unsigned generation = 0;
    std::vector<std::string> names;
    MonsterSkills skills;
};

struct Catalogue
{
    std::map<std::string, std::shared_ptr<AttackLogic>> skills;
    std::vector<std::shared_ptr<const AttackLogicsList>> installed;
    // An unordered_map keeps references to its elements valid as it grows, so a result of
    // GetSkills survives the adding of other species.
    std::unordered_map<const Monster*, CachedSkills> species;
    unsigned generation = 1;
};

Catalogue& Get()
{
    static Catalogue catalogue;
    return catalogue;
}

} // namespace

void SkillCatalogue::PrepareAttackLogics(std::shared_ptr<const AttackLogicsList> list)
{
    if (!list)
        return;
    Catalogue& catalogue = Get();
    for (const auto& [name, parsed] : list->m_Skills)
    {
        auto it = catalogue.skills.find(name);
        if (it == catalogue.skills.end())
        {
            // A copy, because a later Update changes the catalogue's object while the parsed one
            // is const.
            auto skill = std::make_shared<AttackLogic>(*parsed);
            skill->m_Name = name;
            catalogue.skills.emplace(name, std::move(skill));
        }
        else
        {
            it->second->Update(*parsed);
        }
    }
    // Moved only here, since the loop above still reads from the list.
    catalogue.installed.push_back(std::move(list));
    ++catalogue.generation;
}

AttackLogic* SkillCatalogue::GetAttackLogc(const std::string& name)
{
    Catalogue& catalogue = Get();
    const auto it = catalogue.skills.find(name);
    return it == catalogue.skills.end() ? nullptr : it->second.get();
}

unsigned SkillCatalogue::Generation()
{
    return Get().generation;
}

const MonsterSkills& SkillCatalogue::GetSkills(Monster& kind)
{
    Catalogue& catalogue = Get();
    CachedSkills& cached = catalogue.species[&kind];
    if (cached.generation != catalogue.generation || cached.names != kind.GetParams().Attacks)
    {
        cached.generation = catalogue.generation;
        cached.names = kind.GetParams().Attacks;
        // Init appends, so the old sets are dropped first. References handed out earlier see the
        // new content.
        cached.skills = MonsterSkills();
        cached.skills.Init(kind);
    }
    return cached.skills;
}

void SkillCatalogue::Reset()
{
    // Clearing the species ends the references GetSkills gave out. The installed lists are kept.
    Catalogue& catalogue = Get();
    catalogue.skills.clear();
    catalogue.species.clear();
    ++catalogue.generation;
}
