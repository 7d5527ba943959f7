/*
 * Keeps named counters in one shared JSON object and raises them from game events and from direct
 * calls. Long names are translated to short stored keys through a table, while composed keys, such
 * as those of dungeon level and arena results, skip the table and go straight to the private
 * forms. An increment stores the new value and then announces it under the stored key. The
 * constructor subscribes and the destructor unsubscribes, so the event manager has to outlive this
 * object. Purchase limits keep a count and a window start per bundle, and the window is checked
 * before the count is read or raised.
 */
#include "player/profile/GlobalStatistics.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPurchaseLimits.h"
#include "player/profile/ResourceType.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace Game::Main
{

namespace
{

// The short ids are the keys written into the saved JSON. Changing one leaves counts already saved
// under the old key unread, and a counter addressed by long name needs an entry here before it can
// count.
const std::map<std::string, std::string, std::less<>>& LongToShortIds()
{
    static const std::map<std::string, std::string, std::less<>> ids = {
        {"IdleKills", "ikm"},
        {"KilledMonsters", "km"},
        {"ArenaStreak", "as"},
        {"KilledMonsters_Fire", "kmf"},
        {"KilledMonsters_Water", "kmw"},
        {"KilledMonsters_Air", "kma"},
        {"KilledMonsters_Earth", "kme"},
        {"KilledMonsters_Light", "kml"},
        {"KilledMonsters_Dark", "kmd"},
        {"SummonedMonsters", "sm"},
        {"SummonedMonsters_1", "sm1"},
        {"SummonedMonsters_2", "sm2"},
        {"SummonedMonsters_3", "sm3"},
        {"SummonedMonsters_4", "sm4"},
        {"SummonedMonsters_5", "sm5"},
        {"PowerUps", "pup"},
        {"EvolvedMonsters", "em"},
        {"EvolvedMonsters_2", "em2"},
        {"EvolvedMonsters_3", "em3"},
        {"EvolvedMonsters_4", "em4"},
        {"EvolvedMonsters_5", "em5"},
        {"EvolvedMonsters_6", "em6"},
        {"SpendEnergy", "spe"},
        {"EarnMagic", "erm"},
        {"MonsterAwakened", "am"},
        {"changeName", "cnm"},
        {"Buy", "buy"},
        {"Limits", "lmt"},
        {"LimitsPT", "lmtpt"},
    };
    return ids;
}

// The pointer refers into the static table, which is never modified, so it stays valid after the
// call. Null means the long name is not in the table.
const std::string* ShortId(const std::string& name)
{
    const auto& ids = LongToShortIds();
    const auto found = ids.find(name);
    return found == ids.end() ? nullptr : &found->second;
}

constexpr int ELEMENTS = 6;
constexpr int NONE_ELEMENT = 7;
constexpr int STREAK_LIMIT = 10;

// Gives the default for anything that is not a number, including the null that operator[] creates
// for a new key. This is what lets a first increment start from 0.
int ReadInt(const JsonValue& value, int defValue)
{
    return value.is_number() ? value.get<int>() : defValue;
}

// The suffix is one higher than the index: index 0 holds "..._1" and index 5 holds "..._6".
// Readers therefore index with grade - 1.
std::array<std::string, 6> NumberedNames(const std::string& prefix)
{
    std::array<std::string, 6> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = prefix + std::to_string(i + 1);
    return names;
}

} // namespace

const std::array<std::string, 6> GlobalStatistics::KilledMonstersByType = {
    "KilledMonsters_Fire",  "KilledMonsters_Water", "KilledMonsters_Air",
    "KilledMonsters_Earth", "KilledMonsters_Light", "KilledMonsters_Dark"};
const std::array<std::string, 6> GlobalStatistics::SummonedMonstersByGrade = NumberedNames("SummonedMonsters_");
const std::array<std::string, 6> GlobalStatistics::EvolvedMonstersByGrade = NumberedNames("EvolvedMonsters_");
const std::array<std::string, 2> GlobalStatistics::IdleVictories = {"iv>0", "iv>1"};
const std::array<std::string, 2> GlobalStatistics::ArenaVictories = {"ar>0", "ar>1"};

GlobalStatistics::GlobalStatistics(EventManager& events)
    : m_Events(events), m_Stat(std::make_shared<JsonValue>(JsonValue::object()))
{
    // Registered as a member function, so the destructor has to pass the same pointer to remove
    // it; the lambda listeners are removed by owner alone.
    m_Events.AddResourcesChangedListener(this, &GlobalStatistics::OnResourcesChanged);
    m_Events.AddPlayerNameChangedListener(this, [this](PlayerInfo*) { IncParameter("changeName", 1); });
    m_Events.AddMonsterPowerUpListener(this, [this](MyMonster*) { IncParameter("PowerUps", 1); });
    m_Events.AddMonsterAwakeListener(this, [this](MyMonster*) { IncParameter("MonsterAwakened", 1); });
    m_Events.AddNewScrollMonsterWasSummonedListener(this,
                                                    [this](const MonsterList& monsters, Summon*)
                                                    {
                                                        // One event can carry several monsters, and each
                                                        // non-null one counts separately under its own
                                                        // grade.
                                                        for (const MyMonster* monster : monsters)
                                                            if (monster)
                                                                CountSummoned(monster->GetGrade());
                                                    });
    m_Events.AddMonsterEvolvedListener(this,
                                       [this](MyMonster* monster)
                                       {
                                           if (monster)
                                               CountEvolved(monster->GetGrade());
                                       });
    m_Events.AddMatchOverListener(this, [this](int victoryTeam, int, GameMode mode, DungeonLevel* level, PlayerInfo*,
                                               LevelDrop*, int, int, bool, float, bool)
                                  { OnMatchOver(victoryTeam, mode, level); });
    m_Events.AddArenaOverListener(this, [this](int victoryTeam, PlayerInfo*, bool, int, float, bool)
                                  { OnArenaOver(victoryTeam); });
}

// The listeners hold this pointer, so each one added in the constructor is removed here; one left
// behind would be called on a destroyed object.
GlobalStatistics::~GlobalStatistics()
{
    m_Events.RemoveResourcesChangedListener(this, &GlobalStatistics::OnResourcesChanged);
    m_Events.RemovePlayerNameChangedListener(this);
    m_Events.RemoveMonsterPowerUpListener(this);
    m_Events.RemoveMonsterAwakeListener(this);
    m_Events.RemoveNewScrollMonsterWasSummonedListener(this);
    m_Events.RemoveMonsterEvolvedListener(this);
    m_Events.RemoveArenaOverListener(this);
    m_Events.RemoveMatchOverListener(this);
}

void GlobalStatistics::LoadStatistics(const JsonValue* stat)
{
    // The same object stays live: a save document built earlier keeps seeing the counters.
    *m_Stat = stat && stat->is_object() ? *stat : JsonValue::object();
}

// Returns the counter's new value. The 0 returned for an unknown name can also be a real result,
// for example a streak going from 1 to 0, so it does not identify a failure by itself.
int GlobalStatistics::IncParameter(const std::string& name, int value)
{
    const std::string* key = ShortId(name);
    if (!key)
    {
        Engine::Log::Error("IncParameter> Key wasn't found: {}", name);
        return 0;
    }
    return IncParameterPrivate(*key, value);
}

int GlobalStatistics::IncParameter(const std::string& name, const std::string& secondName, int value)
{
    const std::string* key = ShortId(name);
    if (!key)
    {
        Engine::Log::Error("IncParameter> Key wasn't found: {}", name);
        return 0;
    }
    return IncParameterPrivate(*key, secondName, value);
}

// The default is used when the name is known but its counter is absent or not a number.
int GlobalStatistics::GetParameter(const std::string& name, int defValue) const
{
    const std::string* key = ShortId(name);
    if (!key)
    {
        Engine::Log::Error("GetParameter> Key wasn't found: {}", name);
        return 0;
    }
    return GetParameterPrivate(*key, defValue);
}

int GlobalStatistics::GetParameter(const std::string& name, const std::string& secondName, int defValue) const
{
    const std::string* key = ShortId(name);
    if (!key)
    {
        Engine::Log::Error("GetParameter> Key wasn't found: {}", name);
        return 0;
    }
    return GetParameterPrivate(*key, secondName, defValue);
}

// Relies on the root being a JSON object, which the constructor and LoadStatistics ensure. The
// value is stored before the event goes out, so a listener that reads the counter sees the new
// number. With "pup" at 4, adding 1 stores 5, announces "pup" with 5 and returns 5.
int GlobalStatistics::IncParameterPrivate(const std::string& key, int value)
{
    JsonValue& slot = (*m_Stat)[key];
    const int next = ReadInt(slot, 0) + value;
    slot = next;
    m_Events.OnStatChanged(key, next);
    return next;
}

int GlobalStatistics::IncParameterPrivate(const std::string& key, const std::string& secondKey, int value)
{
    JsonValue& inner = (*m_Stat)[key];
    // A key holds either a plain number or an object of second keys. Whatever else sits here,
    // including the null of a new key, is replaced by an empty object, so a number stored under
    // the same key would be lost.
    if (!inner.is_object())
        inner = JsonValue::object();
    JsonValue& slot = inner[secondKey];
    const int next = ReadInt(slot, 0) + value;
    slot = next;
    m_Events.OnStatChanged(key, secondKey, next);
    return next;
}

void GlobalStatistics::SetParameterPrivate(const std::string& key, const std::string& secondKey, int value)
{
    JsonValue& inner = (*m_Stat)[key];
    if (!inner.is_object())
        inner = JsonValue::object();
    inner[secondKey] = value;
}

// Keeps the full 64 bits, as needed for the window start time; read it back with the Long getter,
// since the int one would narrow it.
void GlobalStatistics::SetParameterPrivateLong(const std::string& key, const std::string& secondKey, std::int64_t value)
{
    JsonValue& inner = (*m_Stat)[key];
    if (!inner.is_object())
        inner = JsonValue::object();
    inner[secondKey] = value;
}

int GlobalStatistics::GetParameterPrivate(const std::string& key, int defValue) const
{
    // Looks up with find because reading must not create the key, as operator[] does in the
    // increment.
    const auto found = m_Stat->find(key);
    return found == m_Stat->end() ? defValue : ReadInt(*found, defValue);
}

int GlobalStatistics::GetParameterPrivate(const std::string& key, const std::string& secondKey, int defValue) const
{
    const auto found = m_Stat->find(key);
    if (found == m_Stat->end() || !found->is_object())
        return defValue;
    const auto inner = found->find(secondKey);
    return inner == found->end() ? defValue : ReadInt(*inner, defValue);
}

std::int64_t GlobalStatistics::GetParameterPrivateLong(const std::string& key, const std::string& secondKey,
                                                       std::int64_t defValue) const
{
    const auto found = m_Stat->find(key);
    if (found == m_Stat->end() || !found->is_object())
        return defValue;
    const auto inner = found->find(secondKey);
    return inner == found->end() || !inner->is_number() ? defValue : inner->get<std::int64_t>();
}

// For example, "Cave", 1, 3 and team 0 give "Cave:1:3>0". These strings are stored keys, so a
// change of format would cut off saved progress. The team is written as given, and the two getters
// below read only the teams 0 and 1.
std::string GlobalStatistics::GetDungeonKey(const std::string& dungeon, int difficulty, int order, int victoryTeam)
{
    return fmt::format("{}:{}:{}>{}", dungeon, difficulty, order, victoryTeam);
}

// Any team other than 0 falls under the second key, so the index stays within the two entries.
std::string GlobalStatistics::GetArenaKey(int victoryTeam)
{
    return ArenaVictories[victoryTeam == 0 ? 0 : 1];
}

std::string GlobalStatistics::GetIdleKey(int victoryTeam)
{
    return IdleVictories[victoryTeam == 0 ? 0 : 1];
}

void GlobalStatistics::CountLevelResult(const std::string& dungeon, int difficulty, int order, int victoryTeam)
{
    IncParameterPrivate(GetDungeonKey(dungeon, difficulty, order, victoryTeam), 1);
}

// The result is the number of wins counted for the level, not a duration.
int GlobalStatistics::GetDungeonCompeletionTime(const std::string& dungeon, int difficulty, int order) const
{
    return GetParameterPrivate(GetDungeonKey(dungeon, difficulty, order, 0));
}

int GlobalStatistics::GetDungeonLoseTime(const std::string& dungeon, int difficulty, int order) const
{
    return GetParameterPrivate(GetDungeonKey(dungeon, difficulty, order, 1));
}

// Goes through the string overload so that results from match events and from CountLevelResult
// meet under one key. A level without a dungeon gives an empty name, and one without a difficulty
// gives 0, as in ":0:3>0".
std::string GlobalStatistics::GetDungeonKey(const DungeonLevel& level, int victoryTeam)
{
    const DungeonDifficulty* difficulty = level.m_DungeonDifficulty;
    const Dungeon* dungeon = level.GetDungeon();
    return GetDungeonKey(dungeon ? dungeon->m_DungeonName : std::string(),
                         difficulty ? static_cast<int>(difficulty->m_Difficulty) : 0, level.m_LevelOrder, victoryTeam);
}

int GlobalStatistics::GetDungeonCompeletionTime(const DungeonLevel& level) const
{
    return GetParameterPrivate(GetDungeonKey(level, 0));
}

int GlobalStatistics::GetDungeonLoseTime(const DungeonLevel& level) const
{
    return GetParameterPrivate(GetDungeonKey(level, 1));
}

// Only two modes are counted: boss fights per level, except tutorial levels or a missing level,
// and practice under the idle keys. Any other mode is logged and leaves the counters alone.
void GlobalStatistics::OnMatchOver(int victoryTeam, GameMode mode, DungeonLevel* level)
{
    if (mode == GameMode::BossFight)
    {
        if (level && !level->IsTutorial())
            IncParameterPrivate(GetDungeonKey(*level, victoryTeam), 1);
    }
    else if (mode == GameMode::Practice)
        IncParameterPrivate(GetIdleKey(victoryTeam), 1);
    else
        Engine::Log::Error("Something went wrong in OnMatchOver: {}", Game::Utils::ToStringCached(mode));
}

// Idle kills go to their own counter and stay out of the total and the element counters. Since an
// element out of range raises just the total, the total can exceed the sum of the elements.
void GlobalStatistics::CountKill(int team, int element, bool idleMode)
{
    if (team == 0)
        return;
    if (idleMode)
    {
        IncParameter("IdleKills", 1);
        return;
    }
    IncParameter("KilledMonsters", 1);
    if (element >= 0 && element < ELEMENTS)
        IncParameter(KilledMonstersByType[static_cast<std::size_t>(element)], 1);
}

int GlobalStatistics::GetKilledMonsters(int element) const
{
    if (element == NONE_ELEMENT)
        return GetParameter("KilledMonsters");
    if (element < 0 || element >= ELEMENTS)
        return 0;
    return GetParameter(KilledMonstersByType[static_cast<std::size_t>(element)]);
}

void GlobalStatistics::CountSummoned(int grade)
{
    IncParameter("SummonedMonsters", 1);
    // Grade 6 has no counter of its own: it counts in the total only (the lookup logs that).
    if (grade >= 1 && grade <= static_cast<int>(SummonedMonstersByGrade.size()))
        IncParameter(SummonedMonstersByGrade[static_cast<std::size_t>(grade - 1)], 1);
}

// Grade 4 reads index 3, "EvolvedMonsters_4", stored as "em4". Grade 1 passes the range check but
// has no table entry, so it adds to the total only and the lookup logs it.
void GlobalStatistics::CountEvolved(int gradeAfter)
{
    IncParameter("EvolvedMonsters", 1);
    if (gradeAfter >= 1 && gradeAfter <= static_cast<int>(EvolvedMonstersByGrade.size()))
        IncParameter(EvolvedMonstersByGrade[static_cast<std::size_t>(gradeAfter - 1)], 1);
}

// Only gains of Magic and spending of Energy count. Spending arrives as a negative delta and is
// negated, so a delta of -5 adds 5.
void GlobalStatistics::OnResourcesChanged(ResourceType type, PlayerInfo*, int delta)
{
    if (type == ResourceType::Magic && delta > 0)
        IncParameter("EarnMagic", delta);
    else if (type == ResourceType::Energy && delta < 0)
        IncParameter("SpendEnergy", -delta);
}

void GlobalStatistics::OnArenaOver(int victoryTeam)
{
    IncParameterPrivate(GetArenaKey(victoryTeam), 1);
    // The streak moves one step per match and stays within -10 to 10. A loss does not reset it: at
    // 7 it becomes 6. At a limit nothing is written, so no streak event goes out.
    const int streak = GetArenaStreak();
    if (victoryTeam == 0 && streak < STREAK_LIMIT)
        IncParameter("ArenaStreak", 1);
    else if (victoryTeam != 0 && streak > -STREAK_LIMIT)
        IncParameter("ArenaStreak", -1);
}

void GlobalStatistics::CheckLimitsDay(const std::string& bundleId, const IPurchaseLimits* limits)
{
    if (!limits || !limits->HasLimits())
        return;
    // "lmtpt" holds when the bundle's current window began, 0 if never set, and "lmt" the
    // purchases in it. Both are the stored forms of "LimitsPT" and "Limits" and must match the
    // table. The reset uses the Set forms, so no listener hears of it.
    if (limits->WasTimeRangeChanged(GetParameterPrivateLong("lmtpt", bundleId)))
    {
        SetParameterPrivateLong("lmtpt", bundleId, VeskTime::GetUTCTime());
        SetParameterPrivate("lmt", bundleId, 0);
    }
}

// Not const, because asking can itself open a new window and clear the count. Without limits the
// answer is yes and nothing is touched.
bool GlobalStatistics::CanBuyMoreBundles(const std::string& bundleId, const IPurchaseLimits* limits)
{
    if (!limits || !limits->HasLimits())
        return true;
    CheckLimitsDay(bundleId, limits);
    return limits->CanBuyMore(GetParameterPrivate("lmt", bundleId));
}

void GlobalStatistics::ProductWasBought(const std::string& bundleId, const IPurchaseLimits* limits)
{
    IncParameter("Buy", bundleId, 1);
    // The check has to come before the increment. With 3 left from an expired window, it clears
    // the count and this purchase makes it 1; the other way round the count would reach 4 and the
    // next check would wipe this purchase too. "Buy" is not part of the window and keeps growing.
    CheckLimitsDay(bundleId, limits);
    IncParameter("Limits", bundleId, 1);
}

int GlobalStatistics::GetPurchasesCountLimited(const std::string& bundleId, const IPurchaseLimits* limits)
{
    // A window that has run out shows 0, not the last period's count.
    CheckLimitsDay(bundleId, limits);
    return GetParameterPrivate("lmt", bundleId);
}

} // namespace Game::Main
