#pragma once

#include <memory>
#include <string>

class AttackLogic;
struct AttackLogicsList;
class Monster;
class MonsterSkills;

/// The installed skills by name. The first list is copied in; a later one updates the skills it shares with the
/// installed ones in place (species keep pointing at the same objects) and adds the new ones. Every installed list
/// stays alive for the run, since a playing skill may still hold its actions.
class SkillCatalogue
{
public:
    static void PrepareAttackLogics(std::shared_ptr<const AttackLogicsList> list);
    /// The skill of that name, or null.
    static AttackLogic* GetAttackLogc(const std::string& name);
    /// Grows at every installation: species' skill sets built before are rebuilt.
    static unsigned Generation();
    /// The cached skill sets of a species, rebuilt when the catalogue or the species' skill names changed.
    static const MonsterSkills& GetSkills(Monster& kind);
    /// Forgets every skill (tests start from an empty catalogue).
    static void Reset();
};
