// A field monster's life in the pool and on a slot, and what it shows.

#include "battle/field/MonsterOnTheField.h"

#include "battle/field/IMonsterModel.h"
#include "battle/field/IUnitBar.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/monsters/MyMonster.h"

#include <cmath>
#include <fmt/format.h>

namespace
{

const glm::vec4 FRIEND_COLOR{0.3f, 0.85f, 0.3f, 1.0f};
const glm::vec4 ENEMY_COLOR{0.9f, 0.25f, 0.2f, 1.0f};

} // namespace

MonsterOnTheField::MonsterOnTheField()
{
    ResetAddStats();
}

MonsterOnTheField::~MonsterOnTheField() = default;

IBattleHost* MonsterOnTheField::GetGameManager() const
{
    return m_BattleManager ? &m_BattleManager->GetHost() : nullptr;
}

void MonsterOnTheField::ClassWasActivated()
{
    ActiveMonster::ClassWasActivated();
}

void MonsterOnTheField::MakeHPBar()
{
    if (!m_HPBar && m_BattleManager)
        m_HPBar = m_BattleManager->GetHost().MakeUnitBar();
}

void MonsterOnTheField::Init(MyMonster* monster, int team, Engine::Node* parent, BattleManager* bm)
{
    // Manager and team are set before the base Init, because that calls the virtual ChangeMonster
    // and so already runs this class's override.
    m_BattleManager = bm;
    // The bar comes from the host, which the monster knows only from here on.
    MakeHPBar();
    m_TeamNumber = team;
    ActiveMonster::Init(monster, parent);
    Subscribe();
    if (IUnitBar* bar = GetHPBar())
    {
        ApplyMonsterToBadge(monster);
        bar->SetHPColor(team == 0 ? FRIEND_COLOR : ENEMY_COLOR);
        bar->Show(true);
    }
}

// Swapping a monster keeps the share of health, not the points: 50 of 200 becomes 75 when the new
// maximum is 300. The old maximum must be read before the base call replaces the monster, and a
// maximum of 0 gives 0 instead of a division by zero. The first monster on an empty holder starts
// at full health.
void MonsterOnTheField::ChangeMonster(MyMonster* monster)
{
    if (GetMyMonster())
    {
        const int before = GetMaxHitpoints();
        ActiveMonster::ChangeMonster(monster);
        const int after = GetMaxHitpoints();
        m_Hitpoints = before == 0 ? 0
                                  : HelpMethods::Round(static_cast<float>(m_Hitpoints) / static_cast<float>(before) *
                                                       static_cast<float>(after));
    }
    else
    {
        ActiveMonster::ChangeMonster(monster);
        m_Hitpoints = GetMaxHitpoints();
    }
    if (monster)
    {
        ApplyMonsterToBadge(monster);
        ResetLogicStuff();
    }
}

void MonsterOnTheField::ClassWasDeactivated()
{
    // Given back, also in the middle of its own action: nothing of this use may stay for the next user, and the
    // step it was acting for must still end, once.
    ReleaseGesture();
    // Done while the bar, the monster and the battle manager are all still in place for the buffs
    // being removed.
    ClearAllBuffs();
    Callback pending = std::move(m_AttackCallback);
    // A move need not leave its source empty, so the member is cleared explicitly; otherwise the
    // same step could be ended twice.
    m_AttackCallback = nullptr;
    ClearActionFlags();
    if (m_HPBar)
    {
        // Taken off the model first, since the bar and the model go back separately.
        m_HPBar->AttachTo(nullptr);
        m_HPBar->Return();
        m_HPBar = nullptr;
    }
    // Must precede clearing m_BattleManager, which is the only way to the event bus. Otherwise the
    // listeners would stay registered and m_Subscribed would stay true, making the next Subscribe
    // skip its work.
    Unsubscribe();
    m_BattleManager = nullptr;
    ActiveMonster::ClassWasDeactivated();
    // Runs last, on a fully reset object, because the callback may continue the battle and even
    // take this object from the pool again.
    if (pending)
        pending();
}

void MonsterOnTheField::ClearActionFlags()
{
    m_PerformingAttack = false;
    m_CounterAttacking = false;
    m_PerformingSuperAttack = false;
    m_WantToPerformSuperAttack = false;
}

void MonsterOnTheField::Subscribe()
{
    Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr;
    // The flag keeps a repeated Init from registering the same listeners twice.
    if (!bus || m_Subscribed)
        return;
    bus->AddMyMonsterLevelChangedListener(this, &MonsterOnTheField::MyMonsterLevelChanged);
    bus->AddMyMonsterQualityChangedListener(this, &MonsterOnTheField::MyMonsterQualityChanged);
    m_Subscribed = true;
}

void MonsterOnTheField::Unsubscribe()
{
    Game::Main::EventManager* bus = m_BattleManager ? m_BattleManager->GetEventManager() : nullptr;
    if (!bus || !m_Subscribed)
        return;
    bus->RemoveMyMonsterLevelChangedListener(this, &MonsterOnTheField::MyMonsterLevelChanged);
    bus->RemoveMyMonsterQualityChangedListener(this, &MonsterOnTheField::MyMonsterQualityChanged);
    m_Subscribed = false;
}

void MonsterOnTheField::ApplyMonsterToBadge(MyMonster* monster)
{
    IUnitBar* bar = GetHPBar();
    if (!bar || !monster)
        return;
    bar->SetElementType(monster->GetElementType());
    bar->SetLevel(monster->GetLevel());
    bar->SetQuality(monster->GetQuality());
}

// The bus reports level changes of any monster, so others are filtered out; the level is read from
// the monster, not from the event's argument.
void MonsterOnTheField::MyMonsterLevelChanged(MyMonster* monster, int)
{
    if (monster == GetMyMonster())
        if (IUnitBar* bar = GetHPBar())
            bar->SetLevel(monster->GetLevel());
}

void MonsterOnTheField::MyMonsterQualityChanged(MyMonster* monster)
{
    if (monster == GetMyMonster())
        if (IUnitBar* bar = GetHPBar())
            bar->SetQuality(monster->GetQuality());
}

void MonsterOnTheField::PreBattlePreparations()
{
    // Without a monster the earlier snapshot stays unchanged.
    if (const MyMonster* monster = GetMyMonster())
    {
        m_PreBattleLevel = monster->GetLevel();
        m_PreBattleExperience = monster->GetExperience();
    }
}

// Dresses an arrived model for its slot: bar, size, facing, then the current state. It can run
// long after Init, so it reads the present hit points and may find the monster already dead.
void MonsterOnTheField::ModelWasLoaded(std::shared_ptr<IMonsterModel> model)
{
    // The bar hangs under the old model, which the base call gives back, so it is detached first
    // and attached to the new one below.
    if (HasVisualAssets() && m_HPBar)
        m_HPBar->AttachTo(nullptr);
    ActiveMonster::ModelWasLoaded(std::move(model));
    IMonsterModel* loaded = GetModel();
    if (!loaded)
        return;
    if (m_HPBar)
    {
        m_HPBar->AttachTo(loaded);
        UpdateBarHeight(true);
    }
    const float scale = GetMyMonster() ? GetMyMonster()->GetMonsterSizeScale() : 1.0f;
    loaded->SetLocalScale(glm::vec3(scale));
    // Team 0 is turned half a circle, so the two teams' models face opposite ways.
    if (m_TeamNumber == 0)
        loaded->SetLocalEulerAngles({0, 180, 0});
    // A monster that died while its model was loading stays hidden, but bar, scale and rotation
    // are already set in case it is shown later.
    if (IsDead())
    {
        loaded->SetVisible(false);
        return;
    }
    ResetVisualStuff();
    UpdateHPBar();
    UpdateBarHeight(false);
    CheckAndApplyRunning();
}

void MonsterOnTheField::ShowHPBar(bool show)
{
    if (IUnitBar* bar = GetHPBar())
        bar->Show(show);
}

void MonsterOnTheField::UpdateHPBar()
{
    if (IUnitBar* bar = GetHPBar())
        bar->SetHPValue(GetHitpointsRatio(), true);
}

void MonsterOnTheField::UpdateBars()
{
    // The bar expects a share from 0 to 1: a timer at half of FULL_ATTACK_BAR gives 0.5.
    SetAttackValueForAttack(m_CurrentAttackTimer / FULL_ATTACK_BAR);
    CalculateEnergyBar();
}

void MonsterOnTheField::UpdateBarHeight(bool force)
{
    if (IUnitBar* bar = GetHPBar())
        bar->SetMobHeight(GetMobHeight(), force);
}

void MonsterOnTheField::ShowText(ActionFlags flag)
{
    if (IUnitBar* bar = GetHPBar())
        bar->ShowText(flag);
}

// Walks the bits from lowest to highest and stops before Count, so Kill, which has no label, is
// skipped: a mask of Critical and Kill (2 + 16384) shows only Critical.
void MonsterOnTheField::ShowTextForAllFlags(int flags)
{
    for (int bit = 0; bit < static_cast<int>(ActionFlags::Count); ++bit)
        if (flags & (1 << bit))
            ShowText(static_cast<ActionFlags>(bit));
}

void MonsterOnTheField::ShowExpText(int exp)
{
    if (IUnitBar* bar = GetHPBar())
        bar->ShowExpText(exp);
}

void MonsterOnTheField::ShowNumber(int damage, bool heal)
{
    // A fully absorbed hit arrives as 0 and shows no number.
    if (damage == 0 || !m_BattleManager)
        return;
    m_BattleManager->GetHost().ShowNumber(damage, heal, GetLocalPointForCast(), m_TeamNumber);
}

bool MonsterOnTheField::HasDeathAnimation() const
{
    const MyMonster* monster = GetMyMonster();
    // Only bosses qualify; for other monsters the answer is false even if their model has the
    // animation.
    return monster && monster->IsBoss() && GetModel() && GetModel()->HasDeathAnimation();
}

void MonsterOnTheField::CheckAndApplyRunning()
{
    // The model is used without a null check, so CanPlayAnimations must stay false whenever there
    // is no model.
    if (CanPlayAnimations())
        GetModel()->SetRunningSpeed(0);
}

void MonsterOnTheField::SetRunningSpeed(float speed)
{
    // Compares with the last accepted speed, so tiny steps are not lost: from 0.500, a change to
    // 0.505 is ignored, but a following 0.515 differs by 0.015 and goes through.
    if (std::abs(speed - m_RunningSpeed) <= 0.01f)
        return;
    m_RunningSpeed = speed;
    if (CanPlayAnimations())
        GetModel()->SetRunningSpeed(speed);
}

glm::vec3 MonsterOnTheField::GetLocalPointForCast() const
{
    // Without a model the world's Y axis stands in for its up direction, so effects and numbers
    // still have a place in a battle without visuals.
    const glm::vec3 up = GetModel() ? GetModel()->GetUp() : glm::vec3(0, 1, 0);
    return GetInitialPosition() + up * GetMobCastHeight();
}

// The height is added along the model's own up direction, so the point stays over the head of a
// tilted model. Without a model it is the bare slot position, with no height added.
glm::vec3 MonsterOnTheField::GetPointForHead() const
{
    if (!GetModel())
        return GetInitialPosition();
    return GetInitialPosition() + GetModel()->GetUp() * GetMobHeight();
}

float MonsterOnTheField::GetMobHeight() const
{
    // The fixed 3.0 keeps the bar at a usable height until a model can report its own.
    return GetModel() ? GetModel()->GetHPBarHeight() : 3.0f;
}

glm::vec3 MonsterOnTheField::GetLocalPosition() const
{
    return GetModel() ? GetModel()->GetLocalPosition() : glm::vec3(0.0f);
}

void MonsterOnTheField::SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation)
{
    if (IMonsterModel* model = GetModel())
        model->SetPositionForAnimation(position, rotation);
}

std::string MonsterOnTheField::GetMyStatsString() const
{
    return fmt::format("HP = {0}/{1}; ATK = {2}; DEF = {3}", m_Hitpoints, GetMaxHitpoints(), GetAttackPower(),
                       GetDefense());
}
