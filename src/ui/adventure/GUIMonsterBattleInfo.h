#pragma once

#include "ui/framework/GUIButtonBase.h"

#include <glm/vec4.hpp>
#include <numbers>

class MonsterOnTheField;

namespace Engine
{
class UiImage;
}

namespace RUI
{

/// One slot of the battle team panel: a monster's badge with its health and energy bars. While its super attack
/// is ready the slot can be tapped and its energy bar pulses towards white.
class GUIMonsterBattleInfo final : public GUIButtonBase
{
public:
    static constexpr float TM_ANIMATE = 0.15f;
    static constexpr float ANGLE_MAX = 2.0f * std::numbers::pi_v<float>;
    static constexpr float ANIM_SPEED = ANGLE_MAX / TM_ANIMATE;

    void Init();
    void SetInfo(const MonsterOnTheField& monster);
    void SetMonsterKilled();
    void MonsterKilled() { SetMonsterKilled(); }
    void SetMonsterAlive(const MonsterOnTheField& monster);
    void MonsterRevived(const MonsterOnTheField& monster) { SetMonsterAlive(monster); }
    void MonsterDamaged(const MonsterOnTheField& monster);
    void MonsterHealed(const MonsterOnTheField& monster) { MonsterDamaged(monster); }
    void MonsterEnergyChanged(float energy) { SetBar(m_EnergyBar.Get(), m_EnergyBarWidth, energy); }
    void SpellReady() { SetSpellActive(true); }
    void SpellCasted() { SetSpellActive(false); }
    void SetSpellActive(bool active);
    void SetMonsterIconActive(bool active);
    void UpdateAnimation(float deltaTime);

    bool SpellActive() const { return m_SpellActive; }
    /// The bars' shares of their full widths.
    float HealthShare() const;
    float EnergyShare() const;
    Engine::UiImage* MonsterImage() const { return m_MonsterImage.Get(); }
    Engine::UiImage* EnergyBar() const { return m_EnergyBar.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMonsterBattleInfo"; }

private:
    static void SetBar(Engine::UiImage* bar, float fullWidth, float valueNorm);

    Engine::Handle<Engine::UiImage> m_MonsterImage;
    Engine::Handle<Engine::UiImage> m_HealthBar;
    Engine::Handle<Engine::UiImage> m_EnergyBar;
    float m_HealthBarWidth = 1.0f;
    float m_EnergyBarWidth = 1.0f;
    glm::vec4 m_SavedEnergyColor{1.0f};
    glm::vec4 m_CurrEnergyColor{1.0f};
    bool m_SpellActive = false;
    float m_AnimationAngle = 0.0f;
    float m_Fraction = 0.0f;
};

} // namespace RUI
