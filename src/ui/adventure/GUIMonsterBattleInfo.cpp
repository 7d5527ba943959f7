/*
 * Draws one monster's slot: its picture, two bars sized by ratio and the pulse of the energy bar.
 * Init has to run first, because it records the full widths and the energy colour that the other
 * methods scale and blend from. SetInfo picks the dead or the alive look, later battle events
 * change single parts, and UpdateAnimation drives the pulse while m_SpellActive is set.
 */
#include "ui/adventure/GUIMonsterBattleInfo.h"

#include "battle/field/MonsterOnTheField.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "player/monsters/MyMonster.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/GUIMan.h"

#include <cmath>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMonsterBattleInfo);

void GUIMonsterBattleInfo::VisitFields(Engine::FieldVisitor& v)
{
    GUIButtonBase::VisitFields(v);
    v.Ref("m_MonsterImage", m_MonsterImage);
    v.Ref("m_HealthBar", m_HealthBar);
    v.Ref("m_EnergyBar", m_EnergyBar);
}

// Call this while the bars still have their layout size. SetBar overwrites the same size, so a
// later call would record a shortened bar as the full width.
void GUIMonsterBattleInfo::Init()
{
    if (m_HealthBar)
        m_HealthBarWidth = m_HealthBar->GetComponent<Engine::RectTransform>()->SizeDelta().x;
    if (m_EnergyBar)
    {
        m_EnergyBarWidth = m_EnergyBar->GetComponent<Engine::RectTransform>()->SizeDelta().x;
        m_SavedEnergyColor = m_EnergyBar->Color();
    }
}

void GUIMonsterBattleInfo::SetInfo(const MonsterOnTheField& monster)
{
    // Without a player monster or its species the picture stays as it was, but the bars and the
    // grey state are still set.
    if (const MyMonster* mine = monster.GetMyMonster(); mine && mine->GetMonster())
        GUIMan::ApplyMonsterImage(*mine->GetMonster(), m_MonsterImage.Get());
    if (monster.IsDead())
        SetMonsterKilled();
    else
        SetMonsterAlive(monster);
}

void GUIMonsterBattleInfo::SetMonsterKilled()
{
    SetMonsterIconActive(false);
    SetBar(m_HealthBar.Get(), m_HealthBarWidth, 0.0f);
    SetBar(m_EnergyBar.Get(), m_EnergyBarWidth, 0.0f);
    SetSpellActive(false);
}

void GUIMonsterBattleInfo::SetMonsterAlive(const MonsterOnTheField& monster)
{
    SetMonsterIconActive(true);
    SetBar(m_HealthBar.Get(), m_HealthBarWidth, monster.GetHitpointsRatio());
    SetBar(m_EnergyBar.Get(), m_EnergyBarWidth, monster.GetEnergyRatio());
    SetSpellActive(monster.IsSuperPowerReady());
}

// Sets the bar from the current hit points rather than from a difference, so healing can share it
// and a repeated event changes nothing.
void GUIMonsterBattleInfo::MonsterDamaged(const MonsterOnTheField& monster)
{
    SetBar(m_HealthBar.Get(), m_HealthBarWidth, monster.GetHitpointsRatio());
}

void GUIMonsterBattleInfo::SetSpellActive(bool active)
{
    if (m_Button)
        m_Button->SetInteractable(active);
    m_SpellActive = active;
    // The pulse can stop at any shade, so the saved colour is put back here. UpdateAnimation
    // returns early from then on and would not do it.
    if (!active && m_EnergyBar)
        m_EnergyBar->SetColor(m_SavedEnergyColor);
}

void GUIMonsterBattleInfo::SetMonsterIconActive(bool active)
{
    if (m_MonsterImage)
        m_MonsterImage->SetGreyscale(!active);
}

void GUIMonsterBattleInfo::UpdateAnimation(float deltaTime)
{
    if (!m_SpellActive || !GetNode().ActiveInHierarchy() || !m_EnergyBar)
        return;
    m_AnimationAngle += ANIM_SPEED * deltaTime;
    // Maps the sine from -1..1 to 0..1. At angle 0 the fraction is 0.5, so a saved channel of 0.4
    // becomes 0.7, halfway to white.
    m_Fraction = (std::sin(m_AnimationAngle) + 1.0f) * 0.5f;
    for (int c = 0; c < 3; ++c)
        m_CurrEnergyColor[c] = m_SavedEnergyColor[c] + (1.0f - m_SavedEnergyColor[c]) * m_Fraction;
    m_CurrEnergyColor.a = 1.0f;
    m_EnergyBar->SetColor(m_CurrEnergyColor);
    // Restarting after a full turn keeps the angle small, and the sine goes on from nearly the
    // same value.
    if (m_AnimationAngle > ANGLE_MAX)
        m_AnimationAngle = 0.0f;
}

// Reads the share back from the bar's actual width, so it reflects what is drawn; a missing bar
// gives 0.
float GUIMonsterBattleInfo::HealthShare() const
{
    return m_HealthBar ? m_HealthBar->GetComponent<Engine::RectTransform>()->SizeDelta().x / m_HealthBarWidth : 0.0f;
}

float GUIMonsterBattleInfo::EnergyShare() const
{
    return m_EnergyBar ? m_EnergyBar->GetComponent<Engine::RectTransform>()->SizeDelta().x / m_EnergyBarWidth : 0.0f;
}

void GUIMonsterBattleInfo::SetBar(Engine::UiImage* bar, float fullWidth, float valueNorm)
{
    if (!bar)
        return;
    auto* rect = bar->GetComponent<Engine::RectTransform>();
    // Only the width changes: a full width of 200 at 0.25 gives 50, and the height is kept.
    rect->SetSizeDelta({fullWidth * valueNorm, rect->SizeDelta().y});
}

} // namespace RUI
