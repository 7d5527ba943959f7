#pragma once

#include "battle/field/IUnitBar.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "ui/framework/PrefabObjectUI.h"

#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <memory>

namespace Engine
{
class Node;
class RectTransform;
class Slider;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class OneBuff;

/// The small display over a monster on the field, and the battle window's boss bars: hit points, attack and
/// energy bars, element, level and quality, the gesture that releases the super attack, the buff icons and the
/// floating labels. It knows nothing of the battle; the field monster drives it and it animates what it is given.
class HPBar final : public PrefabObjectUI, public IUnitBar
{
public:
    static constexpr float Anim_Speed_Per_Frame = 1.0f / 30.0f;
    static constexpr float ShakeScaler = 0.96f;
    static constexpr int MaxFlags = 10;
    static constexpr float FlagsDelay = 0.2f;

    // IUnitBar
    void SetHPValue(float value, bool animated) override;
    void SetEnergyValue(float value) override;
    void SetAttackValue(float value) override;
    void SetMobHeight(float height, bool force) override;
    void SetGesture(GestureType type) override;
    void SetElementType(ElementType element) override;
    void SetLevel(int level) override;
    void SetQuality(GeneralQuality quality) override;
    void SetHPColor(const glm::vec4& color) override;
    void ShowText(ActionFlags flag) override;
    void ShowExpText(int experience) override;
    void BuffWasAdded(BuffBase& buff) override;
    void UpdateBuff(BuffBase& buff) override;
    void BuffWasRemoved(BuffBase& buff) override;
    void ClearAllBuffs() override;
    void ShakeHPBar() override;
    void Show(bool show) override;
    void AttachTo(IMonsterModel* model) override;
    void Return() override;

    void PrefabWasReturnedToBuffer() override;

    Engine::Slider* HPSlider() const { return m_SliderHP.Get(); }
    Engine::Node* GestureObject() const { return m_GestureObject.Get(); }
    Engine::RectTransform* BuffsRow() const { return m_Buffs.Get(); }
    Engine::RectTransform* LabelsRect() const { return m_LabelsTrm.Get(); }
    std::size_t WaitingFlags() const { return m_FlagInQueue.size(); }
    std::size_t BuffIcons() const { return m_AllBuffs.size(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "HPBar"; }

protected:
    void Awake() override;
    void Update() override;

private:
    using BuffIcon = PrefabManagerUI::PrefabInfoUIWithComponent<OneBuff>;

    /// The template's own scale, kept when the bar is attached to a model.
    glm::vec3 m_WorldScale{1.0f};

    void PlaceAtHeight();
    void AnimateHP();
    void Shake();
    void ShowFlag(ActionFlags flag);
    static double Now();

    Engine::Handle<Engine::Slider> m_SliderAttack;
    Engine::Handle<Engine::Slider> m_SliderHP;
    Engine::Handle<Engine::Slider> m_SliderEnergy;
    Engine::Handle<Engine::Node> m_GestureObject;
    Engine::Handle<Engine::UiImage> m_Image_Gesture;
    Engine::Handle<Engine::UiImage> m_ElementImage;
    Engine::Handle<Engine::Text> m_LevelText;
    Engine::Handle<Engine::Node> m_CommonTypeImage;
    Engine::Handle<Engine::Node> m_EpicTypeImage;
    Engine::Handle<Engine::RectTransform> m_Buffs;
    Engine::Handle<Engine::RectTransform> m_ShakeObject;
    Engine::Handle<Engine::RectTransform> m_LabelsTrm;
    Engine::Handle<Engine::UiImage> m_ImageHP;

    bool m_AnimateHP = false;
    float m_GoalValue = 0.0f;
    glm::vec3 m_BarHeight{0.0f};
    bool m_Shaking = false;
    float m_ShakePower = 0.0f;
    std::deque<ActionFlags> m_FlagInQueue;
    /// Far in the past, so that the first label shows at once.
    double m_LastFlagTime = -1.0e9;
    std::map<const BuffBase*, std::shared_ptr<BuffIcon>> m_AllBuffs;
};

} // namespace RUI
