// The rune storage of the profile and the actions that move runes between storage and monsters.

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/runes/Rune.h"
#include "player/runes/RunesInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Saves = Game::Utils::Saves;
using Game::Main::Rune;

namespace
{
// Relies on the enum order: the types from Endurance to Speed are the ones that get a list in
// m_RunesByType.
bool IsSetType(RuneType type)
{
    return type >= RuneType::Endurance && type <= RuneType::Speed;
}
} // namespace

// The storage has two views sharing the same rune objects: m_Runes holds them all, m_RunesByType
// groups the set types. AddRune and RemoveRune keep both in step, so other code should not change
// either list alone. No limit is checked and no event raised here.
void PlayerInfo::AddRune(RunePtr rune)
{
    if (!rune)
        return;
    // The type list is filled first, because the move into m_Runes leaves the parameter empty.
    if (IsSetType(rune->GetRuneType()))
        m_RunesByType[rune->GetRuneType()].push_back(rune);
    m_Runes.push_back(std::move(rune));
}

void PlayerInfo::RemoveRune(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Runes.size()))
        return;
    // This pointer keeps the rune alive after it leaves m_Runes, so its type can still be read.
    const RunePtr rune = m_Runes[static_cast<std::size_t>(index)];
    m_Runes.erase(m_Runes.begin() + index);
    const auto list = m_RunesByType.find(rune->GetRuneType());
    if (!IsSetType(rune->GetRuneType()) || list == m_RunesByType.end())
    {
        Engine::Log::Error("There is no Rune TYpe for removal {}", Game::Utils::ToStringCached(rune->GetRuneType()));
        return;
    }
    // Compares pointers, so another rune with equal values stays.
    std::erase(list->second, rune);
}

// Null means the type has no set list at all; a set type without runes yields a shared empty list.
// The result points into the profile's own data and changes with it.
const std::vector<PlayerInfo::RunePtr>* PlayerInfo::GetRunesByType(RuneType type) const
{
    static const std::vector<RunePtr> none;
    if (!IsSetType(type))
        return nullptr;
    const auto it = m_RunesByType.find(type);
    return it == m_RunesByType.end() ? &none : &it->second;
}

VeskErrors PlayerInfo::AddRuneFromOutside(RunePtr rune)
{
    if (!rune)
        return VeskErrors::NoSuchRune;
    // The limit is enforced here and when taking runes off, not in AddRune, so that loading can
    // restore a storage of any size.
    if (static_cast<int>(m_Runes.size()) >= MAX_RUNES)
        return VeskErrors::RunesStorageIsFull;
    AddRune(rune);
    m_Events.OnRuneWasAdded(this, rune);
    return VeskErrors::NoError;
}

// Slots count from 1. This overload charges nothing; the one taking a rune pays first and then
// calls it.
VeskErrors PlayerInfo::TakeOffRune(int slot, MyMonster* monster)
{
    // Checked before the monster gives up the rune, which would otherwise have no place to go.
    if (static_cast<int>(m_Runes.size()) >= MAX_RUNES)
        return VeskErrors::RunesStorageIsFull;
    if (!monster || monster->CanTakeOffRune(slot) != VeskErrors::NoError)
        return VeskErrors::NoRuneInThisSlot;
    const RunePtr rune = monster->TakeOffRune(slot);
    if (!rune)
        return VeskErrors::NoRuneInThisSlot;
    AddRune(rune);
    m_Events.OnRuneTakenOff(this, monster, rune);
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::TakeOffRune(const RunePtr& rune, MyMonster* monster)
{
    const int slot = monster ? monster->GetRuneSlot(rune.get()) : -1;
    if (slot < 0)
        return VeskErrors::ThisRuneIsNotActive;
    const Price* price = RunesInfo::Installed().GetTakeOffPrice(rune->Grade());
    if (!price)
        return VeskErrors::NoTakeOffRunePrice;
    // The call at the end checks this too, but by then the price would already be taken.
    if (static_cast<int>(m_Runes.size()) >= MAX_RUNES)
        return VeskErrors::RunesStorageIsFull;
    if (const VeskErrors err = TryToTakeResources(*price); err != VeskErrors::NoError)
        return err;
    // GetRuneSlot counts from 0, the other overload from 1: index 0 becomes slot 1.
    return TakeOffRune(slot + 1, monster);
}

VeskErrors PlayerInfo::PutOnRune(const RunePtr& rune, MyMonster* monster)
{
    if (!rune || !monster || rune->Slot() < 1 || rune->Slot() > MyMonster::RUNE_SLOTS)
        return VeskErrors::NoSuchRune;
    // A rune already in that slot is replaced and gone.
    monster->PutOnRune(rune, true);
    // The rune may come from outside the storage, so not finding it is no error. A stored one is
    // removed, which keeps a worn rune from also being listed as stored.
    const auto stored = std::find(m_Runes.begin(), m_Runes.end(), rune);
    if (stored != m_Runes.end())
        RemoveRune(static_cast<int>(stored - m_Runes.begin()));
    m_Events.OnRunePutOn(this, monster, rune);
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::UpgradeRune(MyMonster* monster, const RunePtr& rune)
{
    if (!rune)
        return VeskErrors::NoSuchRune;
    const auto& levelUps = RunesInfo::Installed().GetLevelUpsInfo();
    // At the top level there is nothing to buy: refused before any price is taken.
    if (rune->Level() >= levelUps.GetMaxLevel())
        return VeskErrors::MaxRuneLevel;
    const LevelUpInfo* entry = levelUps.GetLevelUpInfo(rune->Level());
    const Price* price = entry ? entry->FindPrice(rune->Grade()) : nullptr;
    if (!price)
        return VeskErrors::InvalidArgument;
    if (const VeskErrors err = TryToTakeResources(*price); err != VeskErrors::NoError)
        return err;
    // The price is already paid and is not given back when LevelUp returns an error. The success
    // roll is left to the saved drop chances, through the callback.
    const VeskErrors result = rune->LevelUp([this](float chance, int grade)
                                            { return m_SavedDropChances->IsRuneUpgradeSucceeded(chance, grade); });
    if (result != VeskErrors::NoError)
        return result;
    // The monster is optional; without one the event still goes out, with a null monster.
    if (monster)
        monster->MonsterRuneWasUpgraded();
    m_Events.OnRuneWasUpgraded(this, monster, rune);
    return VeskErrors::NoError;
}

VeskErrors PlayerInfo::SellRune(const RunePtr& rune)
{
    const auto stored = std::find(m_Runes.begin(), m_Runes.end(), rune);
    // Only stored runes can be sold. A rune put on through PutOnRune has left the storage and must
    // be taken off first.
    if (!rune || stored == m_Runes.end())
        return VeskErrors::NoSuchRune;
    const auto index = static_cast<int>(stored - m_Runes.begin());
    SetResources(ResourceType::Magic, GetResources(ResourceType::Magic) + rune->GetSellingPrice());
    RemoveRune(index);
    m_Events.OnRuneWasSold(this, rune);
    return VeskErrors::NoError;
}

void PlayerInfo::SaveRunes(Saves::PlayerSaveData& block) const
{
    // Just m_Runes is written; the lists by type are rebuilt by AddRune on loading.
    auto runes = std::make_shared<Game::JsonValue>(Game::JsonValue::array());
    for (const RunePtr& rune : m_Runes)
        runes->push_back(Game::Main::RuneToJson(rune));
    block.Runes = std::move(runes);
}

void PlayerInfo::LoadRunes(const Saves::PlayerSaveData& block)
{
    // Both views are emptied before the block is examined, so a save without a rune array leaves
    // an empty storage and not the previous profile's runes.
    m_Runes.clear();
    m_RunesByType.clear();
    if (!block.Runes || !block.Runes->is_array())
        return;
    // Silent and without the storage limit, as saved.
    for (const Game::JsonValue& saved : *block.Runes)
        try
        {
            // Errors are caught rune by rune: one that doesn't read is logged and skipped, and the
            // rest still load. The next save then no longer contains it.
            AddRune(Game::Main::RuneFromJson(saved));
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("A stored rune does not read: {}", error.what());
        }
}
