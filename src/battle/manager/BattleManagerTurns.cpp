// The turn engine: one tick a frame, steps in the order in which the attack bars fill, and casting.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/prefs/PlayerPrefsHelper.h"

#include <algorithm>

// Advances the battle by one frame and then lets ready monsters cast their super attacks. With
// m_AutoBattle, time jumps from attack to attack through MakeNextStep, and m_StepsCounter holds
// the next step back until the running attack reports StepIsDone. With only m_AutoBattle2,
// UpdateAllMonsters runs every living monster by the frame time instead. False is returned when
// that second mode finds a beaten team, and nobody casts in that tick.
bool BattleManager::UpdateBattleManager(float scale)
{
    const float dt = m_Host.GetFrameDeltaTime() * scale;
    m_MatchTimeDuration += dt;
    if (m_AutoBattle)
    {
        if (m_StepsCounter > 0 || m_Host.AreAnyCameraAnimations())
        {
            // Zero lets the next step start on the first free frame, without waiting out the rest
            // of the period.
            m_TimeForTheNextStepLeft = 0;
        }
        else
        {
            m_TimeForTheNextStepLeft -= dt;
            if (m_TimeForTheNextStepLeft <= 0)
            {
                m_TimeForTheNextStepLeft = PeriodBetweenSteps;
                MakeNextStep(dt);
            }
        }
    }
    else if (m_AutoBattle2)
    {
        if (!UpdateAllMonsters(dt))
            return false;
    }
    const bool fast = m_Host.IsFastMode();
    if (m_AutoPlay || fast)
        TryToCastSuperAttack(0);
    if (Engine::Random::Value() < ENEMY_CAST_CHANCE || fast)
        TryToCastSuperAttack(1);
    // Idle battles only: a fight of the idle planet that drags on is given to the player.
    if (m_MatchDuration > IDLE_MATCH_LIMIT && m_Host.IsIdleMode())
    {
        Engine::Log::Error("MATCH TOOK TOO LONG");
        m_Host.MatchIsOver(0, false);
    }
    return true;
}

void BattleManager::MakeNextStep(float deltaTime)
{
    float best = deltaTime;
    MonsterOnTheField* actor = nullptr;
    for (int team = 0; team < 2; ++team)
    {
        bool hasMonsters = false;
        bool hasLiving = false;
        for (MonsterOnTheField* monster : GetFullTeam(team))
        {
            if (!monster)
                continue;
            hasMonsters = true;
            if (monster->IsDead())
                continue;
            hasLiving = true;
            const float time = monster->GetTimeToAttack();
            if (time < best)
            {
                best = time;
                actor = monster;
            }
        }
        // A team of empty slots never loses; team 0 is looked at first, so a double wipe goes to team 1.
        if (hasMonsters && !hasLiving)
        {
            m_Host.MatchIsOver(GetEnemyTeam(team), false);
            return;
        }
    }
    // An overdue monster has a negative time; it still acts, but the clock must not run backwards.
    const float step = std::max(0.0f, best);
    m_MatchDuration += step;
    // Iterates over a copy, so that a change to the member list during an update cannot upset the
    // loop.
    const Team all = m_AllMonsters;
    for (MonsterOnTheField* monster : all)
        if (monster->IsActivated() && !monster->IsDead())
            monster->UpdateMonster(step, false);
    if (actor && actor->IsActivated())
    {
        // Counted before the attack starts: a callback that came at once would otherwise be
        // clamped at 0, and the later increment would block further steps.
        ++m_StepsCounter;
        actor->PerformAttack(this, [this] { StepIsDone(); });
    }
}

bool BattleManager::UpdateAllMonsters(float timeScale)
{
    for (int team = 0; team < 2; ++team)
    {
        bool hasMonsters = false;
        bool hasLiving = false;
        const Team list = GetFullTeam(team);
        for (MonsterOnTheField* monster : list)
        {
            if (!monster)
                continue;
            hasMonsters = true;
            if (monster->IsDead())
                continue;
            hasLiving = true;
            monster->UpdateMonster(timeScale, true);
        }
        if (hasMonsters && !hasLiving)
        {
            m_Host.MatchIsOver(GetEnemyTeam(team), false);
            return false;
        }
    }
    return true;
}

// Monsters that are busy or have already asked for their super attack are passed over, so repeated
// ticks do not ask twice.
void BattleManager::TryToCastSuperAttack(int team)
{
    const Team list = GetFullTeam(team);
    for (MonsterOnTheField* monster : list)
        if (monster && monster->IsActivated() && monster->IsSuperPowerReady() && !monster->DoIPerformAnyAction() &&
            !monster->WantsToPerformSuperAttack())
            monster->PerformSuperAttack(this);
}

void BattleManager::StepIsDone()
{
    // SetAutoBattle may have zeroed the counter while an attack was running, so its late callback
    // must not push it below 0.
    m_StepsCounter = std::max(0, m_StepsCounter - 1);
}

void BattleManager::SetAutoBattle(bool on)
{
    m_AutoBattle = on;
    m_StepsCounter = 0;
}

bool BattleManager::ChangeAutoPlay()
{
    m_AutoPlay = !m_AutoPlay;
    Game::Utils::PlayerPrefsHelper::SetAutoCast(m_AutoPlay);
    return m_AutoPlay;
}
