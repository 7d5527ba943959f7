/*
 * Installs grade tables and monster templates into one shared catalogue and answers lookups and
 * random picks from it. Grades must come first, because new templates are sorted into pools that
 * live inside the grade tables, by natural grade, element and role. The map owns the templates
 * while the pools hold raw pointers to them, so a known kind is updated in place rather than
 * replaced. Until grades arrive, the pool lookups answer an empty list.
 */
#include "player/monsters/MonstersManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersCatalogue.h"
#include "player/profile/MonsterNames.h"

#include <set>

namespace
{
// Handed out by reference when a lookup has no list to give, so it has to outlive the call.
const std::vector<Monster*> NO_MONSTERS;

MonstersCatalogue& State()
{
    return MonstersCatalogue::Get();
}
} // namespace

MonstersCatalogue& MonstersCatalogue::Get()
{
    static MonstersCatalogue catalogue;
    return catalogue;
}

bool MonstersManager::PrepareGrades(const Game::Models::GradesMeta& meta)
{
    auto& grades = State().m_AllGrades;
    // The update runs on a copy, so a list that is refused leaves the installed tables untouched;
    // a later list builds on the tables already there instead of starting from nothing.
    Grades built = grades ? *grades : Grades();
    if (!built.Update(meta))
        return false;
    grades = std::move(built);
    BasicParams::SetPlayerExperienceCurve(&MonstersManager::GetExpForThePlayerNextLevelUnrounded);
    return true;
}

bool MonstersManager::PrepareMonsters(const Game::Models::MonsterMetaList& list)
{
    auto& state = State();
    if (!state.m_AllGrades)
    {
        Engine::Log::Error("The monsters list came before any grades list; the catalogue stays as it was");
        return false;
    }
    // Names are checked before the first template is touched. A list naming one kind as entries 1
    // and 40 is refused while nothing of it has been installed.
    std::set<std::string> names;
    for (const auto& meta : list)
        if (!names.insert(meta.Params.Name).second)
        {
            Engine::Log::Error("The monsters list names \"{}\" twice; the catalogue stays as it was", meta.Params.Name);
            return false;
        }
    for (const auto& meta : list)
    {
        const auto it = state.m_AllMonsters.find(meta.Params.Name);
        if (it != state.m_AllMonsters.end())
            it->second->Update(meta);
        else
            AddOneMonster(std::make_shared<Monster>(meta));
    }
    state.m_MonstersPrepared = true;
    return true;
}

void MonstersManager::AddOneMonster(std::shared_ptr<Monster> monster)
{
    auto& state = State();
    // Taken before the move empties the parameter; the pools store this raw pointer and rely on
    // the map to keep the template alive.
    Monster* kind = monster.get();
    if (!state.m_AllMonsters.emplace(kind->GetName(), std::move(monster)).second)
    {
        Engine::Log::Error("Monster kind \"{}\" is already registered", kind->GetName());
        return;
    }
    // Kinds with a negative drop place stay reachable by name but enter no pool, so neither the
    // grade draws nor the line draws find them.
    if (kind->GetParams().m_DropPlace < 0 || !state.m_AllGrades)
        return;
    const MobType type = kind->GetMobType();
    if (type != MobType::Boss && type != MobType::Material)
    {
        if (GradeParams* grade = state.m_AllGrades->Find(kind->GetNaturalGrade()))
        {
            grade->m_MonsterWithCurrentNaturalGrade.push_back(kind);
            grade->m_MonsterWithCurrentNaturalGradeByType[kind->GetElementType()].push_back(kind);
        }
        else
            Engine::Log::Error("Monster kind \"{}\" has natural grade {}, which no grade table holds", kind->GetName(),
                               kind->GetNaturalGrade());
    }
    const auto typeIndex = static_cast<std::size_t>(type);
    // Role pools leave out natural grade 1, so a grade 1 Attack kind is found by grade but not by
    // GetMonstersOfMobType.
    if (kind->GetNaturalGrade() >= 2 && typeIndex < state.m_AllGrades->m_MonstersByType.size())
        state.m_AllGrades->m_MonstersByType[typeIndex].push_back(kind);
}

void MonstersManager::Reset()
{
    auto& state = State();
    // Templates and pools go together, since pools left behind could point at freed templates.
    // List references handed out earlier end here too.
    state.m_AllMonsters.clear();
    state.m_AllGrades.reset();
    state.m_MonstersPrepared = false;
}

Monster* MonstersManager::GetMonsterByName(const std::string& name)
{
    const auto& all = State().m_AllMonsters;
    const auto it = all.find(::ReplaceNameWithFire(name));
    return it == all.end() ? nullptr : it->second.get();
}

std::string MonstersManager::ReplaceNameWithFire(const std::string& name)
{
    // The leading :: picks the free function; without it this member would call itself without
    // end.
    return ::ReplaceNameWithFire(name);
}

std::size_t MonstersManager::GetMonstersCount()
{
    return State().m_AllMonsters.size();
}

const std::vector<Monster*>& MonstersManager::GetAllMonstersWithGrade(int grade)
{
    const GradeParams* params = State().m_AllGrades ? State().m_AllGrades->Find(grade) : nullptr;
    return params ? params->m_MonsterWithCurrentNaturalGrade : NO_MONSTERS;
}

const std::vector<Monster*>& MonstersManager::GetAllMonstersWithGrade(int grade, ElementType elementType)
{
    const GradeParams* params = State().m_AllGrades ? State().m_AllGrades->Find(grade) : nullptr;
    if (!params)
        return NO_MONSTERS;
    const auto it = params->m_MonsterWithCurrentNaturalGradeByType.find(elementType);
    return it == params->m_MonsterWithCurrentNaturalGradeByType.end() ? NO_MONSTERS : it->second;
}

const std::vector<Monster*>& MonstersManager::GetMonstersOfMobType(MobType type)
{
    const auto index = static_cast<std::size_t>(type);
    if (!State().m_AllGrades || index >= State().m_AllGrades->m_MonstersByType.size())
        return NO_MONSTERS;
    return State().m_AllGrades->m_MonstersByType[index];
}

// Draws evenly over kinds, not over elements, by treating the flagged lists as one long list. With
// 3 Fire and 2 Air kinds flagged, r runs from 0 to 4; r = 4 passes Fire, becomes 1 and picks the
// second Air kind. If the flagged elements hold no kind of this grade, the draw falls back to the
// whole grade pool.
Monster* MonstersManager::GetRandomMonster(int naturalGrade, std::span<const std::uint8_t> type)
{
    const auto& pool = GetAllMonstersWithGrade(naturalGrade);
    if (!type.empty())
    {
        std::size_t sum = 0;
        for (std::size_t e = 0; e < type.size(); ++e)
            if (type[e] != 0)
                sum += GetAllMonstersWithGrade(naturalGrade, static_cast<ElementType>(e)).size();
        if (sum > 0)
        {
            int r = Engine::Random::Range(0, static_cast<int>(sum));
            for (std::size_t e = 0; e < type.size(); ++e)
            {
                if (type[e] == 0)
                    continue;
                const auto& list = GetAllMonstersWithGrade(naturalGrade, static_cast<ElementType>(e));
                if (r < static_cast<int>(list.size()))
                    return list[static_cast<std::size_t>(r)];
                r -= static_cast<int>(list.size());
            }
        }
    }
    if (pool.empty())
    {
        std::string flags;
        for (const std::uint8_t flag : type)
            flags += std::to_string(flag) + " ";
        Engine::Log::Error("No monsters of type {}; maxlvl = {}", flags, GetMaxLevelForGrade(naturalGrade));
        return nullptr;
    }
    return pool[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
}

Monster* MonstersManager::GetRandomMonsterForTheFrontLine(int grade)
{
    return GetRandomMonsterFrom2Lists(GetMonstersOfMobType(MobType::HP), GetMonstersOfMobType(MobType::Defense), grade);
}

Monster* MonstersManager::GetRandomMonsterForTheBackLine(int grade)
{
    return GetRandomMonsterFrom2Lists(GetMonstersOfMobType(MobType::Attack), GetMonstersOfMobType(MobType::Support),
                                      grade);
}

Monster* MonstersManager::GetRandomMonster(int num, int grade)
{
    return num < 2 ? GetRandomMonsterForTheFrontLine(grade) : GetRandomMonsterForTheBackLine(grade);
}

// Counts the kinds of close grade, draws one of them and walks both lists again to reach it. For
// grade 4, natural grades 2 to 4 are close. When none is close, any kind of either list may come
// back, whatever its grade.
Monster* MonstersManager::GetRandomMonsterFrom2Lists(const std::vector<Monster*>& first,
                                                     const std::vector<Monster*>& second, int grade)
{
    const auto close = [grade](const Monster* m) { return IsCloseGrade(m->GetNaturalGrade(), grade); };
    int count = 0;
    for (const auto* list : {&first, &second})
        for (const Monster* m : *list)
            count += close(m) ? 1 : 0;
    if (count > 0)
    {
        // r counts down on close kinds only, because && skips the decrement for the others; r = 2
        // returns the third close one.
        int r = Engine::Random::Range(0, count);
        for (const auto* list : {&first, &second})
            for (Monster* m : *list)
                if (close(m) && r-- == 0)
                    return m;
    }
    const int total = static_cast<int>(first.size() + second.size());
    if (total == 0)
        return nullptr;
    const auto r = static_cast<std::size_t>(Engine::Random::Range(0, total));
    return r < first.size() ? first[r] : second[r - first.size()];
}
