// The owned monsters of the profile: summons and gifts, power-up, evolution, awakening, the five team slots and
// the monster storage, with their part of saving and loading.

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/SummonClass.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"

#include <algorithm>
#include <charconv>

namespace Saves = Game::Utils::Saves;

namespace
{

/// The checks a material passes for power-up and evolution, in their order; NoError when it may be used.
VeskErrors CheckMaterials(const PlayerInfo& player, const MyMonster* target, const PlayerInfo::MonsterList& materials,
                          int requiredGrade)
{
    for (std::size_t i = 0; i < materials.size(); ++i)
    {
        const MyMonster* material = materials[i];
        if (!material || !player.GetMonsterById(material->GetInstanceId()))
            return VeskErrors::NoSuchMonster;
        // The id is owned, but by another object, so the pointer handed in is not the player's own
        // monster.
        if (player.GetMonsterById(material->GetInstanceId()) != material)
            return VeskErrors::WrongMonster;
        // A requiredGrade of 0 switches this check off; PowerUpHero passes 0 and EvolveHero passes
        // the target's grade.
        if (requiredGrade > 0 && material->GetGrade() != requiredGrade)
            return VeskErrors::WrongGradeOfMonster;
        // The search starts behind the current entry, so in {A, B, A} the repeat is found at the
        // first A. Counting one monster twice would pay out its value twice while removing it
        // once.
        if (std::find(materials.begin() + static_cast<std::ptrdiff_t>(i) + 1, materials.end(), material) !=
                materials.end() ||
            material == target)
            return VeskErrors::TheSameMonster;
        if (player.IsMonsterActive(material))
            return VeskErrors::CantUseActviveMonster;
    }
    return VeskErrors::NoError;
}

} // namespace

MyMonster* PlayerInfo::GetMonsterById(int id) const
{
    const auto it = m_MyMonsters.find(id);
    return it == m_MyMonsters.end() ? nullptr : it->second;
}

// Keeps the map and the sorted list holding the same monsters. A null monster or a taken id
// changes neither. Callers that add many at once pass sort as false and leave the ordering to
// MonstersLoaded.
void PlayerInfo::AddNewMonster(int id, MyMonster* monster, bool sort)
{
    if (!monster || m_MyMonsters.contains(id))
    {
        Engine::Log::Error("AddNewMonster: id {} is taken or no monster was given", id);
        return;
    }
    m_MyMonsters.emplace(id, monster);
    m_SortedListOfMonsters.push_back(monster);
    // The summons take this value plus one as the next id, so it must never fall below an id in
    // use.
    m_LastTakenInstanceId = std::max(m_LastTakenInstanceId, id);
    if (sort)
        SortAllMonsters();
}

// A negative result puts a first: higher grade, then higher level, then name in ascending order.
// Grade 5 at level 1 therefore comes before grade 4 at level 30.
int PlayerInfo::CompareMonsters(const MyMonster& a, const MyMonster& b)
{
    if (a.GetGrade() != b.GetGrade())
        return a.GetGrade() > b.GetGrade() ? -1 : 1;
    if (a.GetLevel() != b.GetLevel())
        return a.GetLevel() > b.GetLevel() ? -1 : 1;
    return a.GetName().compare(b.GetName());
}

void PlayerInfo::SortAllMonsters()
{
    // The stable sort keeps monsters that compare equal in their present order, so they do not
    // swap places in the list on each sort.
    std::stable_sort(m_SortedListOfMonsters.begin(), m_SortedListOfMonsters.end(),
                     [](const MyMonster* a, const MyMonster* b) { return CompareMonsters(*a, *b) < 0; });
}

// The value can go down after a removal: if 5 is removed and 2 is the highest id left, the next
// summon gets 3.
void PlayerInfo::RecomputeLastTakenInstanceId()
{
    // Unknown kinds kept from the save hold on to their ids.
    m_LastTakenInstanceId = m_MyMonsters.empty() ? 0 : m_MyMonsters.rbegin()->first;
    for (const Saves::MonsterSaveData& kept : m_UnknownMonsters)
        m_LastTakenInstanceId = std::max(m_LastTakenInstanceId, kept.InstanceId);
}

VeskErrors PlayerInfo::SummonHero(Summon& summon, int count)
{
    const VeskErrors err = IsResourcesEnough(summon.m_Price, count);
    if (err != VeskErrors::NoError)
        return err;
    // The whole batch has to fit: with 20 slots and 18 monsters owned, a count of 3 is refused
    // before anything is paid.
    if (m_AvailableSlots < count + static_cast<int>(m_MyMonsters.size()))
        return VeskErrors::NotEnoughSlotsForHeroes;
    // Cleared only after the checks, so a refused summon leaves the previous result in place.
    summonMonsters.clear();
    VeskErrors result = VeskErrors::NoError;
    for (int i = 0; i < count; ++i)
    {
        MyMonster* monster = summon.PerformSummon(*this);
        if (!monster)
        {
            // Only the monsters made are paid for and announced.
            result = VeskErrors::NoSuchMonster;
            break;
        }
        TakeResources(summon.m_Price, 1);
        // Registered inside the loop, so that m_LastTakenInstanceId has already moved on when the
        // next summon is performed.
        AddNewMonster(monster->GetInstanceId(), monster, true);
        summonMonsters.push_back(monster);
    }
    if (!summonMonsters.empty())
        m_Events.NewScrollMonsterWasSummoned(summonMonsters, &summon);
    return result;
}

// Takes no price and does not check the free slots; a caller that needs either has to do it first.
// On failure monster is null and summonMonsters keeps its former content.
VeskErrors PlayerInfo::SummonHero(Monster* kind, GeneralQuality quality, MyMonster*& monster)
{
    monster = MyMonster::SummonMonster(kind, m_LastTakenInstanceId + 1, quality, this);
    if (!monster)
        return VeskErrors::NoSuchMonster;
    AddNewMonster(monster->GetInstanceId(), monster, true);
    summonMonsters = {monster};
    m_Events.NewMonsterWasSummoned(summonMonsters);
    return VeskErrors::NoError;
}

// Works like the overload above, but with a kind looked up by name and a given grade and level.
VeskErrors PlayerInfo::SummonHero(const std::string& name, int grade, int level, GeneralQuality quality,
                                  MyMonster*& monster)
{
    monster = MyMonster::CreateMonster(name, grade, level, quality, m_LastTakenInstanceId + 1, this);
    if (!monster)
        return VeskErrors::NoSuchMonster;
    AddNewMonster(monster->GetInstanceId(), monster, true);
    summonMonsters = {monster};
    m_Events.NewMonsterWasSummoned(summonMonsters);
    return VeskErrors::NoError;
}

// Every check, including the lookup of all prices, comes before the payment, and the payment is
// the last step that can fail. A refused call thus leaves the monster and its materials untouched.
VeskErrors PlayerInfo::PowerUpHero(MyMonster* monster, const MonsterList& materialMonsters)
{
    if (!monster || !GetMonsterById(monster->GetInstanceId()))
        return VeskErrors::NoSuchMonster;
    if (GetMonsterById(monster->GetInstanceId()) != monster)
        return VeskErrors::WrongMonster;
    if (materialMonsters.empty())
        return VeskErrors::NotEnoughMonsters;
    if (monster->GetLevel() >= MonstersManager::GetMaxLevelForGrade(monster->GetGrade()))
        return VeskErrors::MonsterIsAlreadyAtMaxLevel;
    if (const VeskErrors err = CheckMaterials(*this, monster, materialMonsters, 0); err != VeskErrors::NoError)
        return err;
    int experience = 0;
    Price price;
    for (const MyMonster* material : materialMonsters)
    {
        experience += MonstersManager::GetExpForMonsterAsMaterial(*material);
        // The price depends on both grades, so it is summed per material.
        const Price* part = MonstersManager::GetPowerUpPrice(monster->GetGrade(), material->GetGrade());
        if (!part)
            return VeskErrors::InvalidArgument;
        price.AddPrice(*part);
    }
    if (const VeskErrors err = TryToTakeResources(price); err != VeskErrors::NoError)
        return err;
    m_Events.MonsterStartedToPowerUp(monster);
    // AddExperience may change the level, and the closing event reports the level from before.
    const int levelBefore = monster->GetLevel();
    // Experience is added before the materials are removed, because the removal ends with a sort
    // that then places the monster by its new level.
    monster->AddExperience(experience, true);
    RemoveMaterialMonsters(materialMonsters);
    m_Events.MonsterPowerUpWithPreviousState(monster, levelBefore, static_cast<int>(materialMonsters.size()));
    m_Host.UpdateLastExperience();
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::EvolveHero(MyMonster* monster, const MonsterList& materialMonsters)
{
    if (!monster || !GetMonsterById(monster->GetInstanceId()))
        return VeskErrors::NoSuchMonster;
    if (GetMonsterById(monster->GetInstanceId()) != monster)
        return VeskErrors::WrongMonster;
    if (!monster->IsReadyForEvolution())
        return VeskErrors::MonsterCantBeEvolved;
    // Read once before evolving, since the material grade, the number of materials and the price
    // all go by the grade the monster has now.
    const int grade = monster->GetGrade();
    if (const VeskErrors err = CheckMaterials(*this, monster, materialMonsters, grade); err != VeskErrors::NoError)
        return err;
    // The number must match exactly. The materials themselves are checked first, so a wrong
    // material is reported before a wrong number.
    const int needed = MonstersManager::GetAmountOfMonstersToEvolve(grade);
    if (static_cast<int>(materialMonsters.size()) < needed)
        return VeskErrors::NotEnoughMonsters;
    if (static_cast<int>(materialMonsters.size()) > needed)
        return VeskErrors::TooManyMonsters;
    const Price* price = MonstersManager::GetEvolvePrice(grade);
    if (!price)
        return VeskErrors::InvalidArgument;
    if (const VeskErrors err = TryToTakeResources(*price); err != VeskErrors::NoError)
        return err;
    m_Events.MonsterStartedToEvolve(monster);
    RemoveMaterialMonsters(materialMonsters);
    monster->Evolve();
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::AwakeHero(MyMonster* monster)
{
    // A different object under an owned id also gives NoSuchMonster here, while PowerUpHero and
    // EvolveHero answer WrongMonster.
    if (!monster || GetMonsterById(monster->GetInstanceId()) != monster || !monster->GetMonster())
        return VeskErrors::NoSuchMonster;
    const Price* price = MonstersManager::GetAwakePrice(*monster->GetMonster());
    if (!price)
        return VeskErrors::InvalidArgument;
    if (const VeskErrors err = IsResourcesEnough(*price, 1); err != VeskErrors::NoError)
        return err;
    // Tested after the price, so an awakened monster gives this error only when the player could
    // pay; nothing has been taken yet.
    if (monster->IsAwakened())
        return VeskErrors::MonsterIsAlreadyAwakened;
    TakeResources(*price, 1);
    monster->AwakeMonsterConfirmed();
    return VeskErrors::NoError;
}

// Expects a list that passed CheckMaterials: entries are used without a null check, and a repeated
// one would be returned twice.
void PlayerInfo::RemoveMaterialMonsters(const MonsterList& materialMonsters)
{
    for (MyMonster* material : materialMonsters)
    {
        // The team slot is emptied first, so that no slot keeps a pointer to a returned monster.
        DeactivateMonster(material);
        // The id is read before ReturnClass, after which the object must not be used. The erase
        // calls below need only the id and the pointer value.
        const int id = material->GetInstanceId();
        material->ReturnClass();
        std::erase(m_SortedListOfMonsters, material);
        m_MyMonsters.erase(id);
        // Once per material, each time with the whole list.
        m_Events.MonstersWereRemoved(materialMonsters);
    }
    SortAllMonsters();
    RecomputeLastTakenInstanceId();
}

// A null monster passes these checks, because IsMonsterActive is false for null; ActivateMonster
// refuses it afterwards.
VeskErrors PlayerInfo::CanActivateMonster(MyMonster* monster, int slot) const
{
    if (slot < 0 || slot >= MaxActiveMonsters)
        return VeskErrors::BadSlotForActivation;
    if (IsMonsterActive(monster))
        return VeskErrors::MonsterIsAlreadyActive;
    if (!m_Host.CanActivateMonster())
        return VeskErrors::CantActivateMonsterNow;
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::ActivateMonster(MyMonster* monster, int slot)
{
    if (const VeskErrors err = CanActivateMonster(monster, slot); err != VeskErrors::NoError)
        return err;
    if (!monster)
        return VeskErrors::NoSuchMonster;
    // Remembered before the slot is overwritten, so that the replaced monster can be announced as
    // deactivated ahead of the new one's activation.
    MyMonster* previous = m_ActivatedMonsters[static_cast<std::size_t>(slot)];
    m_ActivatedMonsters[static_cast<std::size_t>(slot)] = monster;
    // Without this, GetTeamIds would report the old unknown id again as soon as the slot is
    // emptied.
    m_UnknownTeamIds[static_cast<std::size_t>(slot)] = 0;
    m_Host.ChangeMonster(0, slot, monster);
    if (previous)
        m_Events.MyMonsterWasDeactivated(previous);
    m_Events.MyMonsterWasActivated(monster);
    return VeskErrors::NoError;
}

void PlayerInfo::DeactivateMonster(MyMonster* monster)
{
    const auto it = std::find(m_ActivatedMonsters.begin(), m_ActivatedMonsters.end(), monster);
    // The null test matters because empty slots hold null: a search for null would find the first
    // empty slot and announce a deactivation.
    if (!monster || it == m_ActivatedMonsters.end())
        return;
    *it = nullptr;
    m_Host.ChangeMonster(0, static_cast<int>(it - m_ActivatedMonsters.begin()), nullptr);
    m_Events.MyMonsterWasDeactivated(monster);
}

bool PlayerInfo::IsMonsterActive(const MyMonster* monster) const
{
    return monster &&
           std::find(m_ActivatedMonsters.begin(), m_ActivatedMonsters.end(), monster) != m_ActivatedMonsters.end();
}

int PlayerInfo::GetAtiveMonstersCount() const
{
    return static_cast<int>(std::count_if(m_ActivatedMonsters.begin(), m_ActivatedMonsters.end(),
                                          [](const MyMonster* m) { return m != nullptr; }));
}

// The position in the result is the slot number, and 0 stands for an empty slot.
std::array<int, PlayerInfo::MaxActiveMonsters> PlayerInfo::GetActivatedMonsters() const
{
    std::array<int, MaxActiveMonsters> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = m_ActivatedMonsters[i] ? m_ActivatedMonsters[i]->GetInstanceId() : 0;
    return ids;
}

void PlayerInfo::CalculateAvailableSlots()
{
    m_AvailableSlots = BasicParams::GetSlotsForExtentions(m_ExtentionsBought);
}

VeskErrors PlayerInfo::PurchaseSlotExpansion(const Price& price)
{
    if (const VeskErrors err = TryToTakeResources(price); err != VeskErrors::NoError)
        return err;
    // The count goes up only after payment, and the slots are recalculated from it before the
    // event, so listeners see the new number.
    SetExtentionsBought(m_ExtentionsBought + 1);
    CalculateAvailableSlots();
    m_Events.PlayerBoughtSlotsExpansion(this);
    return VeskErrors::NoError;
}

// Saving and loading

void PlayerInfo::SaveMonsters(Saves::MonstersSaveData& block) const
{
    // Creates the list even when nothing is owned, so the save holds an empty list instead of
    // none, and drops what the block held before.
    block.Monsters.emplace();
    for (const auto& [id, monster] : m_MyMonsters)
        block.Monsters->push_back(monster->GetSaveData());
    for (const Saves::MonsterSaveData& kept : m_UnknownMonsters)
        block.Monsters->push_back(kept);
}

// Merges the saved list into the owned monsters; those absent from it stay. Sorting and the slot
// count are left to MonstersLoaded.
void PlayerInfo::SetMonstersData(const Saves::MonstersSaveData& block)
{
    m_UnknownMonsters.clear();
    if (block.Monsters)
        for (const Saves::MonsterSaveData& saved : *block.Monsters)
        {
            if (MyMonster* owned = GetMonsterById(saved.InstanceId))
            {
                // Updated in place, so pointers in the team and the sorted list stay valid. If an
                // id occurs twice in the save, the later entry overwrites the earlier one.
                owned->SetData(saved);
                owned->UpdateAllStats(false);
                continue;
            }
            MyMonster* monster = MyMonster::CreateMonster(saved, this);
            // An id of 0 or below is set aside as well, since 0 means an empty slot in the team
            // lists.
            if (monster->GetMonster() && saved.InstanceId > 0)
                AddNewMonster(saved.InstanceId, monster, false);
            else
            {
                // Kept aside so that a later list that knows the kind brings it back with its runes.
                monster->ReturnClass();
                m_UnknownMonsters.push_back(saved);
            }
        }
    // AddNewMonster saw only the known monsters; the ids set aside must count too, or a later
    // summon could receive one of them.
    RecomputeLastTakenInstanceId();
}

// Fills gaps with the ids kept for unknown kinds, so saving does not lose their places: active ids
// 7, 0, 0 and kept ids 0, 9, 0 give 7, 9, 0.
std::vector<int> PlayerInfo::GetTeamIds() const
{
    auto ids = GetActivatedMonsters();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == 0)
            ids[i] = m_UnknownTeamIds[i];
    return {ids.begin(), ids.end()};
}

// Has to run after SetMonstersData, because ids are resolved against the owned and the set-aside
// monsters. An id found in neither leaves its slot empty, surplus ids are ignored, and neither the
// host nor the events are told.
void PlayerInfo::SetTeamFromIds(const std::vector<int>& ids)
{
    m_ActivatedMonsters = {};
    m_UnknownTeamIds = {};
    for (std::size_t i = 0; i < ids.size() && i < m_ActivatedMonsters.size(); ++i)
    {
        m_ActivatedMonsters[i] = GetMonsterById(ids[i]);
        const bool kept = std::any_of(m_UnknownMonsters.begin(), m_UnknownMonsters.end(),
                                      [&](const Saves::MonsterSaveData& m) { return m.InstanceId == ids[i]; });
        if (!m_ActivatedMonsters[i] && kept)
            m_UnknownTeamIds[i] = ids[i];
    }
}

void PlayerInfo::MakeStartingMonsters()
{
    // Monsters are returned before the containers are cleared, while the map still gives access to
    // them.
    for (const auto& [id, monster] : m_MyMonsters)
        monster->ReturnClass();
    m_MyMonsters.clear();
    m_SortedListOfMonsters.clear();
    m_UnknownMonsters.clear();
    m_ActivatedMonsters = {};
    m_UnknownTeamIds = {};
    m_LastTakenInstanceId = 0;
    const auto& waves = BasicParams::Tutorial().m_TutorialWaves;
    if (waves.empty())
        return;
    int k = 0;
    for (const auto& starting : waves.front())
    {
        if (k >= MaxActiveMonsters)
            break;
        MyMonster* monster = MyMonster::SummonMonster(MonstersManager::GetMonsterByName(starting.m_Name), k + 1,
                                                      static_cast<GeneralQuality>(starting.m_Quality), this);
        if (!monster)
        {
            Engine::Log::Error("The starting monster {} is of no known kind", starting.m_Name);
            // The counter k does not advance here, so a skipped entry leaves no gap in the ids or
            // the team.
            continue;
        }
        AddNewMonster(k + 1, monster, false);
        // The team is filled from the last slot down: with five slots, the first monster gets id 1
        // and slot 4, the second id 2 and slot 3.
        m_ActivatedMonsters[static_cast<std::size_t>(MaxActiveMonsters - 1 - k)] = monster;
        ++k;
    }
}

// Has to follow SetMonstersData or MakeStartingMonsters, both of which append to the list without
// sorting it.
void PlayerInfo::MonstersLoaded()
{
    SortAllMonsters();
    CalculateAvailableSlots();
}

// Stretches each level from the former range of its grade to the present one, keeping level 1 at 1
// and the former maximum at the new one. For grade 1, if the maximum is now 29, level 8 becomes 7
// / 14 * 28 + 1 = 15. It must not run twice on the same monsters, because the second run would
// scale the new levels again.
void PlayerInfo::RescaleMonsterLevels()
{
    static constexpr int FORMER_MAX_LEVELS[] = {15, 20, 25, 30, 35, 40};
    for (const auto& [id, monster] : m_MyMonsters)
    {
        const int grade = monster->GetGrade();
        // The grade indexes the table of six entries, so other grades keep their level.
        if (grade < 1 || grade > 6)
            continue;
        const float old = static_cast<float>(FORMER_MAX_LEVELS[grade - 1]);
        const float now = static_cast<float>(monster->GetMaxLevel());
        const float level = static_cast<float>(monster->GetLevel() - 1) / (old - 1.0f) * (now - 1.0f) + 1.0f;
        // The cap catches levels that were above the former maximum of their grade.
        monster->SetLevel(HelpMethods::Round(std::min(level, now)));
        // The stats follow the new level; nothing is announced.
        monster->UpdateAllStats(false);
    }
}

std::vector<PlayerInfo::DrawInfoButton> PlayerInfo::DrawInfo() const
{
    std::vector<DrawInfoButton> buttons;
    const int owned = static_cast<int>(m_MyMonsters.size());
    for (int id = 1; id <= owned; ++id)
        if (const MyMonster* monster = GetMonsterById(id))
            buttons.push_back({id, monster->GetName() + "\nstars " + std::to_string(monster->GetGrade()) + "\nlevel " +
                                       std::to_string(monster->GetLevel())});
    return buttons;
}

VeskErrors PlayerInfo::DrawInfoPressed(int instanceId, const std::string& testSlot)
{
    int slot = 0;
    const char* end = testSlot.data() + testSlot.size();
    // The whole text must be a number: "3" is accepted, while "3x", " 3" and an empty text are
    // refused. The range is not checked here; ActivateMonster answers a slot outside the team with
    // BadSlotForActivation.
    if (const auto [last, error] = std::from_chars(testSlot.data(), end, slot); error != std::errc() || last != end)
    {
        Engine::Log::Error("Can't parse to in: {}", testSlot);
        return VeskErrors::InvalidArgument;
    }
    MyMonster* monster = GetMonsterById(instanceId);
    return monster ? ActivateMonster(monster, slot) : VeskErrors::NoSuchMonster;
}
