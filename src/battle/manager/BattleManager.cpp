// The battle manager's teams: construction, placement and the operations on whole teams.

#include "battle/manager/BattleManager.h"

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheFieldBoss.h"
#include "battle/gestures/GestureTouch.h"
#include "battle/gestures/InputController.h"
#include "battle/manager/IBattleHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

BattleManager::BattleManager(IBattleHost& host) : m_Host(host), waveMonsters(WAVE_BUFFER, nullptr)
{
    // The listener captures this, so it is filed under this and must be removed in the destructor.
    // Its answer tells the input controller whether the trail may go at once.
    InputController::AddGestureListener(this, [this](GestureTouch& touch) { return CheckForGesture(touch.type); });
    m_AutoPlay = Game::Utils::PlayerPrefsHelper::GetAutoCast();
    Reset();
}

BattleManager::~BattleManager()
{
    // Goes first, so no gesture can reach the manager while its teams are being emptied.
    InputController::RemoveGestureListener(this);
    ClearTeam(0);
    ClearTeam(1);
}

// Walks by index and reads the size again at each step, so a callback that appends to a team does
// not invalidate the loop.
template <class F>
void BattleManager::ForEachMonster(F&& f) const
{
    for (const Team& team : m_MonstersByTeam)
        for (std::size_t i = 0; i < team.size(); ++i)
            if (MonsterOnTheField* monster = team[i])
                f(*monster);
}

MonsterOnTheField* BattleManager::MakeFieldMonster(MyMonster* m, int team, Engine::Node* parent, int slot,
                                                   bool allowBoss)
{
    MonsterOnTheField* monster = nullptr;
    // The boss class needs all three conditions; without screens a boss fights as an ordinary
    // field monster.
    if (allowBoss && m->IsBoss() && m_Host.HasScreens())
        monster = GetReusableClass<MonsterOnTheFieldBoss>();
    else
        monster = GetReusableClass<MonsterOnTheField>();
    monster->SetBattleLine(m_Host.GetLineNumberForSlot(team, slot));
    monster->Init(m, team, parent, this);
    // Adds the monster to the overall list only. The caller must also store it in a team, or
    // ClearTeam will never return it.
    m_AllMonsters.push_back(monster);
    return monster;
}

MonsterOnTheField* BattleManager::AddMonster(MyMonster* m, int team, Engine::Node* parent, int slot)
{
    if (!m || !m->GetMonster())
        return nullptr;
    MonsterOnTheField* monster = MakeFieldMonster(m, team, parent, slot, true);
    // Appends, whatever slot says, so the caller has to add in slot order for the index in the
    // team to equal the slot.
    m_MonstersByTeam[static_cast<std::size_t>(team)].push_back(monster);
    return monster;
}

void BattleManager::PlaceArmy(int team, const std::vector<MyMonster*>& monsters)
{
    // The list must start empty, because the loop below adds one entry per slot.
    ClearTeam(team);
    m_Host.ResetBossIndex();
    const int slots = m_Host.GetTeamSlotsCount(team);
    Team& list = m_MonstersByTeam[static_cast<std::size_t>(team)];
    for (int slot = 0; slot < slots; ++slot)
    {
        MyMonster* m =
            static_cast<std::size_t>(slot) < monsters.size() ? monsters[static_cast<std::size_t>(slot)] : nullptr;
        Engine::Node* parent = m_Host.GetTeamSlotTransform(team, slot);
        // AddMonster pushes the entry itself when it succeeds; otherwise a null holds the place.
        // Three slots and two valid monsters a and b give a, b, null, so later indices still match
        // their slots.
        if (m && AddMonster(m, team, parent, slot))
            m_Host.PlayHeroAppearEffect(parent);
        else
            list.push_back(nullptr);
    }
    // Monsters beyond the slots are not placed; an unowned one would be lost, so it goes back to its pool.
    for (std::size_t i = static_cast<std::size_t>(std::max(slots, 0)); i < monsters.size(); ++i)
        if (monsters[i] && !monsters[i]->GetPlayerInfo() && !GetMonsterOnTheField(monsters[i]))
            monsters[i]->ReturnClass();
}

// Fills the whole buffer each time: a wave of 4 leaves the last 6 entries null. If the host offers
// fewer slots than there are monsters, PlaceArmy deals with the rest.
void BattleManager::PlaceEnemyWave(const DungeonWave& wave)
{
    const std::size_t count = wave.m_DungeonMonsters.size();
    if (count > WAVE_BUFFER)
        Engine::Log::Error("A wave of {} monsters: only the first {} are placed", count, WAVE_BUFFER);
    for (std::size_t i = 0; i < WAVE_BUFFER; ++i)
    {
        // Clears what the previous wave left here, since the buffer is reused.
        waveMonsters[i] = nullptr;
        if (i >= count)
            continue;
        const DungeonMonster& entry = wave.m_DungeonMonsters[i];
        MyMonster* monster = MyMonster::CreateMonster(entry.m_Name, entry.m_Grade, entry.m_Level,
                                                      static_cast<GeneralQuality>(entry.m_Quality), 0, nullptr);
        if (monster)
            monster->SetBossScale(entry.m_BossScale);
        waveMonsters[i] = monster;
    }
    PlaceArmy(1, waveMonsters);
}

void BattleManager::PlaceEmptyArmy(int team)
{
    Team& list = m_MonstersByTeam[static_cast<std::size_t>(team)];
    // A team that already has entries is left alone. Sizing the list lets ChangeMonster fill the
    // slots one by one, as it rejects an index beyond the list. A negative slot count is treated
    // as zero.
    if (list.empty())
        list.resize(static_cast<std::size_t>(std::max(0, m_Host.GetTeamSlotsCount(team))), nullptr);
}

void BattleManager::RemoveFromAll(MonsterOnTheField* monster)
{
    const auto it = std::find(m_AllMonsters.begin(), m_AllMonsters.end(), monster);
    if (it != m_AllMonsters.end())
        m_AllMonsters.erase(it);
}

// Replaces, removes or creates, depending on whether the slot is filled and whether a monster is
// given. An empty slot given null stays as it is.
void BattleManager::ChangeMonster(int team, int slot, MyMonster* monster)
{
    Team& list = m_MonstersByTeam[static_cast<std::size_t>(team)];
    if (slot < 0 || static_cast<std::size_t>(slot) >= list.size())
    {
        Engine::Log::Error("ChangeMonster: team {} has no slot {}", team, slot);
        return;
    }
    MonsterOnTheField*& entry = list[static_cast<std::size_t>(slot)];
    if (entry && monster)
    {
        // The field object stays the same and takes over the new monster, so m_AllMonsters needs
        // no change.
        entry->ChangeMonster(monster);
    }
    else if (entry)
    {
        MonsterOnTheField* leaving = entry;
        // The slot and the overall list let go of the monster before it returns to its pool, so
        // neither points at a returned object.
        entry = nullptr;
        RemoveFromAll(leaving);
        leaving->ReturnClass();
    }
    else if (monster && monster->GetMonster())
    {
        // Bosses are not allowed on this path, so even a boss gets the ordinary field class.
        entry = MakeFieldMonster(monster, team, m_Host.GetTeamSlotTransform(team, slot), slot, false);
    }
}

void BattleManager::ClearTeam(int team)
{
    Team& list = m_MonstersByTeam[static_cast<std::size_t>(team)];
    for (std::size_t slot = 0; slot < list.size(); ++slot)
        ChangeMonster(team, static_cast<int>(slot), nullptr);
    // ChangeMonster only nulls the entries and keeps the size steady during the loop; the list is
    // emptied afterwards.
    list.clear();
}

MonsterOnTheField* BattleManager::GetMonsterOnTheField(const MyMonster* monster) const
{
    for (const Team& team : m_MonstersByTeam)
        for (MonsterOnTheField* entry : team)
            if (entry && entry->GetMyMonster() == monster)
                return entry;
    return nullptr;
}

bool BattleManager::AreFriends(const MonsterOnTheField* mf1, const MonsterOnTheField* mf2)
{
    return mf1 && mf2 && mf1->GetTeamNumber() == mf2->GetTeamNumber();
}

// Not the opposite of AreFriends: when either pointer is null, both answer false.
bool BattleManager::AreEnemies(const MonsterOnTheField* m1, const MonsterOnTheField* m2)
{
    return m1 && m2 && m1->GetTeamNumber() != m2->GetTeamNumber();
}

bool BattleManager::IsMonsterMine(const MonsterOnTheField* m)
{
    return m && m->GetTeamNumber() == 0;
}

bool BattleManager::IsAnyOneInFrontOfMe(const MonsterOnTheField* mf) const
{
    for (const MonsterOnTheField* friendly : GetFullTeam(mf->GetTeamNumber()))
        if (friendly && !friendly->IsDead() && friendly->GetBattleLine() < mf->GetBattleLine())
            return true;
    return false;
}

void BattleManager::MatchIsAboutToStart()
{
    // Works on a copy, so a passive that adds or removes monsters cannot disturb the loop.
    const Team all = m_AllMonsters;
    for (MonsterOnTheField* monster : all)
        monster->ApplyPassives();
}

void BattleManager::PreBattlePreparations()
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (monster)
            monster->PreBattlePreparations();
    // Announced only after the player's monsters have prepared; a host without an event manager
    // skips it.
    if (Game::Main::EventManager* bus = GetEventManager())
        bus->BattleIsAboutToStart();
}

void BattleManager::PrepareForReset(bool nextWave)
{
    // The flag is inverted on the way: monsters receive true for a full reset and false between
    // waves.
    ForEachMonster([&](MonsterOnTheField& monster) { monster.PrepareForReset(!nextWave); });
}

bool BattleManager::IsReadyForReset() const
{
    bool ready = true;
    // Once one monster is busy the others are no longer asked. An empty field counts as ready.
    ForEachMonster([&](MonsterOnTheField& monster) { ready = ready && !monster.DoIPerformAnyAction(); });
    return ready;
}

bool BattleManager::IsAnybodyAttacking() const
{
    bool attacking = false;
    ForEachMonster([&](MonsterOnTheField& monster) { attacking = attacking || monster.DoIPerformAutoAttack(); });
    return attacking;
}

void BattleManager::ResetMatch()
{
    ReviveTeam(0);
    ReviveTeam(1);
    m_UsedGestures = 0;
    m_MatchTimeDuration = 0;
}

void BattleManager::ReviveTeam(int team)
{
    // Living monsters go through the revival too; the last argument tells it whether this one was
    // dead.
    for (MonsterOnTheField* monster : GetFullTeam(team))
        if (monster)
            monster->ReviveMonster(nullptr, nullptr, monster->IsDead());
}

void BattleManager::KillTeam(int team)
{
    for (MonsterOnTheField* monster : GetFullTeam(team))
        if (monster)
            monster->KillMonster();
}

void BattleManager::HealMyMonstersAfterWave()
{
    const float share = BasicParams::IsInstalled() ? BasicParams::Constants().m_Heal_After_Wave : 0.0f;
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (monster)
        {
            // The fraction is cut off: a share of 0.25 of 130 hit points heals 32. Without
            // installed parameters the share, and so the amount, is 0.
            int amount = static_cast<int>(share * static_cast<float>(monster->GetMaxHitpoints()));
            monster->MonsterWasHealed(amount, false);
        }
}

void BattleManager::CheckMyTeamForLevelUp()
{
    bool anyone = false;
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
    {
        if (!monster || !monster->HasVisualAssets() || !monster->GetMyMonster())
            continue;
        const int level = monster->GetMyMonster()->GetLevel();
        // A pre-battle level of 0 skips the monster. Storing the new level below keeps the next
        // call from celebrating the same rise again.
        if (monster->GetPreBattleLevel() != 0 && monster->GetPreBattleLevel() != level)
        {
            monster->SetPreBattleLevel(level);
            m_Host.PlayAchieveEffect(monster->GetParent());
            anyone = true;
        }
    }
    // One sound for the whole team, however many effects were started.
    if (anyone)
        m_Host.PlayAchieveSound();
}

void BattleManager::TurnHeroesToLookAtMe()
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (monster && monster->GetModel())
            monster->GetModel()->SetLocalEulerAngles({0, 180, 0});
}

void BattleManager::TurnHeroesToLookNormal()
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (monster && monster->GetModel())
            monster->GetModel()->SetLocalEulerAngles({0, 0, 0});
}

void BattleManager::HideAllHPBars(bool hide)
{
    // This list holds no nulls, unlike the team lists. Dead or inactive monsters are skipped, so
    // showing the bars again does not bring theirs back.
    for (MonsterOnTheField* monster : m_AllMonsters)
        if (monster->IsActivated() && !monster->IsDead())
            monster->ShowHPBar(!hide);
}

int BattleManager::GetMatchTimeLeft() const
{
    const int limit = BasicParams::IsInstalled() ? BasicParams::Constants().m_MatchTime : 0;
    // Elapsed time is cut to whole seconds: a limit of 90 with 12.9 seconds gone leaves 78. The
    // result turns negative once the limit is passed.
    return limit - static_cast<int>(m_MatchTimeDuration);
}

// Appends to result and skips whatever it already holds, so a caller can pass in monsters to
// exclude. Fewer than count are added when the usable ones run out.
void BattleManager::GetRandomMonsters(int team, int count, std::vector<MonsterOnTheField*>& result) const
{
    const Team& list = GetFullTeam(team);
    // An empty team gives no picks, so the random index is never drawn from an empty range.
    const int picks = std::min(count, static_cast<int>(list.size()));
    const auto usable = [&](MonsterOnTheField* m)
    { return m && m->CanBeAttacked() && std::find(result.begin(), result.end(), m) == result.end(); };
    for (int pick = 0; pick < picks; ++pick)
    {
        MonsterOnTheField* chosen = nullptr;
        // Three random draws may all hit empty slots, monsters that cannot be attacked or ones
        // already chosen. The search below then takes the first usable one in slot order, so a
        // pick fails only when none is left.
        for (int attempt = 0; attempt < 3 && !chosen; ++attempt)
        {
            MonsterOnTheField* candidate =
                list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
            if (usable(candidate))
                chosen = candidate;
        }
        if (!chosen)
        {
            const auto it = std::find_if(list.begin(), list.end(), usable);
            chosen = it == list.end() ? nullptr : *it;
        }
        if (chosen)
            result.push_back(chosen);
    }
}

bool BattleManager::AlwaysPlayCoolEffects() const
{
    const PlayerInfo* player = m_Host.GetPlayerInfo();
    return player && player->isTutorial() && player->GetPlayerPlanetLevel() < 3;
}

Game::Main::EventManager* BattleManager::GetEventManager() const
{
    return m_Host.GetEventManager();
}

// The values of ActionFlags are bit positions, not masks: flags of 5 names the values 0 and 2.
// Each name is followed by a comma, the last one included.
std::string BattleManager::GetFlagString(int flags)
{
    std::string text;
    for (int bit = 0; bit < static_cast<int>(ActionFlags::Count); ++bit)
        if (flags & (1 << bit))
            text += Game::Utils::ToStringCached(static_cast<ActionFlags>(bit)) + ",";
    return text;
}

bool BattleManager::CanPlayInstantly() const
{
    return m_Host.IsFastMode();
}

float BattleManager::GetTimeScale() const
{
    return m_Host.GetTimeScale();
}

glm::vec3 BattleManager::GetTeamCastPoint(int team) const
{
    return m_Host.GetTeamCastPoint(team);
}
