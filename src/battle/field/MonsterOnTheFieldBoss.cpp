/*
 * Puts a boss's hit points and attack value on a bar borrowed from the battle host and draws its
 * model at the boss scale. ChangeMonster fetches the bar, and the other overrides use it until
 * deactivation hides and forgets it. The battle rules stay in the base class.
 */
#include "battle/field/MonsterOnTheFieldBoss.h"

#include "battle/field/IMonsterModel.h"
#include "battle/field/IUnitBar.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "foundation/assets/RoutineHost.h"
#include "player/monsters/MyMonster.h"

void MonsterOnTheFieldBoss::ChangeMonster(MyMonster* monster)
{
    // Fetched before the base call, so whatever the base sends through GetHPBar or ShowHPBar
    // already reaches this bar.
    if (BattleManager* bm = GetBattleManager())
        m_BossHPBar = bm->GetHost().GetBossHPBar();
    MonsterOnTheField::ChangeMonster(monster);
}

void MonsterOnTheFieldBoss::ClassWasDeactivated()
{
    IUnitBar* bar = m_BossHPBar;
    MonsterOnTheField::ClassWasDeactivated();
    if (bar)
        bar->Show(false);
    m_BossHPBar = nullptr;
}

void MonsterOnTheFieldBoss::ModelWasLoaded(std::shared_ptr<IMonsterModel> model)
{
    MonsterOnTheField::ModelWasLoaded(std::move(model));
    const MyMonster* monster = GetMyMonster();
    if (!monster || monster->GetBossScale() <= 1 || !GetModel())
        return;
    // The species' scale is set this frame; the boss scale replaces it at the frame's end.
    const ReusableRef<MonsterOnTheFieldBoss> self(this);
    const float scale = monster->GetBossScale();
    // The callback holds a ReusableRef and not a bare pointer, because the pooled boss or its
    // model may be gone a frame later.
    RoutineHost::CallMethodAfterOneFrame(
        [self, scale]
        {
            if (MonsterOnTheFieldBoss* boss = self.Get())
                if (IMonsterModel* loaded = boss->GetModel())
                    loaded->SetLocalScale(glm::vec3(scale));
        });
}

void MonsterOnTheFieldBoss::ShowHPBar(bool show)
{
    if (m_BossHPBar)
        m_BossHPBar->Show(show);
}

void MonsterOnTheFieldBoss::SetAttackValueForAttack(float value)
{
    if (m_BossHPBar)
        m_BossHPBar->SetAttackValue(value);
}

bool MonsterOnTheFieldBoss::MonsterWasDamaged(int& damage)
{
    const bool dead = TakeDamage(damage);
    // The hit that kills skips the shake, since KillMonster has already dealt with the bar.
    if (!dead && m_BossHPBar)
        m_BossHPBar->ShakeHPBar();
    return dead;
}
