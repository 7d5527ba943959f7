/*
 * Sets up and tears down the profile, and handles its name, story position and two announced
 * values. The constructor links the profile to the event manager, the drop rules and the reward
 * hooks; the destructor returns the monsters, then takes back the listener, the manager's pointer
 * and the event hooks. Setters store first and announce second, so a listener that reads the
 * profile sees the new value.
 */
#include "player/PlayerInfo.h"

#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DropRules.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/events/PlayerEvents.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"
#include "player/quests/PlayerQuests.h"

#include <algorithm>

namespace
{

constexpr int NAME_NUMBER_MAX = 99998;

/// Characters, not bytes: continuation bytes of UTF-8 are not counted.
int CountCharacters(const std::string& text)
{
    // The mask keeps the top two bits, which are 10 in a continuation byte: "é" is the bytes C3 A9
    // and counts once.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

PlayerInfo::PlayerInfo(Game::Main::EventManager& events, IPlayerHost& host)
    : m_Events(events), m_Host(host), m_GlobalStatistics(std::make_unique<Game::Main::GlobalStatistics>(events)),
      m_SavedDropChances(std::make_unique<SavedDropChances>()), m_PlayerQuests(std::make_unique<PlayerQuests>(*this))
{
    m_SavedDropChances->SetPlayerInfo(this);
    // The default name is set directly: announcing it would use up the free name change.
    m_PlayerName = "Zediviv" + std::to_string(Engine::Random::Range(1, NAME_NUMBER_MAX + 1));
    m_Events.AddDayChangedListener(this, &PlayerInfo::DayHasChanged);
    // The first profile claims the pointer and a later one leaves it alone, so the destructor
    // clears it only when it is its own.
    if (!m_Events.m_PlayerInfo)
        m_Events.m_PlayerInfo = this;
    InstallEventHooks();
    // Monster reward items (drops, quest and event rewards, shop products) give through the profile's own gift.
    DropRules::GiveMonster = [](PlayerInfo& player, const std::string& name, int grade, int level, int quality)
    {
        MyMonster* monster = nullptr;
        player.SummonHero(name, grade, level, static_cast<GeneralQuality>(quality), monster);
    };
}

PlayerInfo::~PlayerInfo()
{
    // The pool outlives the profile: give the monsters back so that nothing points at a gone owner.
    for (const auto& [id, monster] : m_MyMonsters)
        monster->ReturnClass();
    m_Events.RemoveDayChangedListener(this, &PlayerInfo::DayHasChanged);
    if (m_Events.m_PlayerInfo == this)
        m_Events.m_PlayerInfo = nullptr;
    RemoveEventHooks();
}

void PlayerInfo::SetPlayerName(const std::string& name)
{
    m_PlayerName = name;
    m_Events.PlayerNameChanged(this);
}

int PlayerInfo::GetNameChangePrice() const
{
    return m_GlobalStatistics->GetNameChangeTimes() < 1 ? 0 : BasicParams::Constants().m_ChangeNamePrice;
}

VeskErrors PlayerInfo::ChangeName(const std::string& newName)
{
    // Every check and the payment come before the rename, so an error leaves the name as it was.
    const int length = CountCharacters(newName);
    if (length < NAME_MIN_LENGTH || length > NAME_MAX_LENGTH)
        return VeskErrors::NameLength;
    if (newName == m_PlayerName)
        return VeskErrors::TheSameName;
    if (m_GlobalStatistics->GetNameChangeTimes() > 0)
    {
        const VeskErrors err = TryToTakeResource(ResourceType::Gems, BasicParams::Constants().m_ChangeNamePrice);
        if (err != VeskErrors::NoError)
            return err;
    }
    // Goes last: announcing the name raises the count that decided above whether this change was
    // free.
    SetPlayerName(newName);
    return VeskErrors::NoError;
}

void PlayerInfo::SetPlayerPlanet(int level, int difficulty)
{
    // Story 3 at difficulty 2 is stored as 32 and read back by / 10 and % 10, so the difficulty
    // must stay within 0 to 9.
    m_Planet.SetValue(level * 10 + difficulty);
    m_Events.PlanetWasChanged(this);
    // Needs the new position stored first, because the latest level is looked up in the current
    // difficulty.
    SetPlayerPlanetLevel(GetLatestAvailableLevelOrder());
}

void PlayerInfo::SetPlayerPlanetLevel(int order)
{
    m_PlanetLevel.SetValue(order);
    m_Events.PlanetLevelWasChanged(this);
}

int PlayerInfo::GetPlayerPlanet() const
{
    // A stored value below 10 still reads as story 1.
    return std::max(1, m_Planet.Value() / 10);
}

int PlayerInfo::GetPlayerPlanetDifficulty() const
{
    return m_Planet.Value() % 10;
}

void PlayerInfo::SetExtentionsBought(int bought)
{
    m_ExtentionsBought = bought;
    m_Events.ExtentionsBought(bought);
}

void PlayerInfo::SetRegistrationTime(std::int64_t time)
{
    m_RegistrationTime = time;
    m_Events.RegistrationTimeChanged(time);
}
