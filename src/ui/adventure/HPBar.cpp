/*
 * Turns the values and events it is handed into slider positions, icons and floating labels. The
 * setters write to the widgets directly, except for animated hit points, shaking and labels that
 * come too fast: these only leave state behind, which Update works off frame by frame. Buff icons
 * and labels are taken from the prefab manager with this bar as their owner. The icons are kept in
 * a map by buff and go back when the buff ends or the bar itself returns to the buffer. Widget
 * handles may be empty, and the part they stand for is then skipped.
 */
#include "ui/adventure/HPBar.h"

#include "battle/field/IMonsterModel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/balance/BasicParams.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/icons/IconTables.h"
#include "ui/adventure/GUIBattleLabel.h"
#include "ui/adventure/OneBuff.h"
#include "ui/framework/IGuiHost.h"

#include <cmath>
#include <string>

namespace RUI
{

ORV_REGISTER_COMPONENT(HPBar);

namespace
{

using Prefabs = PrefabManagerUI::GUIPrefabs;
using LabelInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIBattleLabel>;

void SetSlider(Engine::Slider* slider, float value)
{
    if (slider)
        slider->SetValueWithoutNotify(value);
}

} // namespace

void HPBar::VisitFields(Engine::FieldVisitor& v)
{
    PrefabObjectUI::VisitFields(v);
    v.Ref("m_SliderAttack", m_SliderAttack);
    v.Ref("m_SliderHP", m_SliderHP);
    v.Ref("m_SliderEnergy", m_SliderEnergy);
    v.Ref("m_GestureObject", m_GestureObject);
    v.Ref("m_Image_Gesture", m_Image_Gesture);
    v.Ref("m_ElementImage", m_ElementImage);
    v.Ref("m_LevelText", m_LevelText);
    v.Ref("m_CommonTypeImage", m_CommonTypeImage);
    v.Ref("m_EpicTypeImage", m_EpicTypeImage);
    v.Ref("m_Buffs", m_Buffs);
    v.Ref("m_ShakeObject", m_ShakeObject);
    v.Ref("m_LabelsTrm", m_LabelsTrm);
    v.Ref("m_ImageHP", m_ImageHP);
}

void HPBar::Awake()
{
    PrefabObjectUI::Awake();
    // Must be read before AttachTo puts the bar under a model, since AttachTo writes this scale
    // back.
    m_WorldScale = GetTransform().LocalScale();
    if (m_GestureObject)
        m_GestureObject->SetActive(false);
    // A bar in the world is drawn by the screens' camera; the boss bars have no canvas of their own.
    if (auto* canvas = GetNode().GetComponent<Engine::Canvas>())
        if (CameraTrackerUI::m_Camera)
            canvas->SetWorldCamera(CameraTrackerUI::m_Camera.Get());
}

double HPBar::Now()
{
    // Real time, so that the spacing of labels does not change with the battle speed.
    if (IGuiHost* host = IGuiHost::Current())
        return host->LastRealTime();
    return Engine::Time::RealtimeSinceStartup();
}

// An animated change only records the goal, and AnimateHP moves the slider towards it from Update.
// A direct change also stops a running animation, which would otherwise pull the slider on to the
// old goal.
void HPBar::SetHPValue(float value, bool animated)
{
    if (!animated)
    {
        m_AnimateHP = false;
        SetSlider(m_SliderHP.Get(), value);
        return;
    }
    m_GoalValue = value;
    m_AnimateHP = true;
}

void HPBar::SetEnergyValue(float value)
{
    SetSlider(m_SliderEnergy.Get(), value);
}

void HPBar::SetAttackValue(float value)
{
    SetSlider(m_SliderAttack.Get(), value);
}

// Height changes of up to 0.001 are ignored unless forced, so repeated calls with the same height
// do not move the bar. The height is kept because AttachTo places the bar by it again.
void HPBar::SetMobHeight(float height, bool force)
{
    if (!force && std::abs(height - m_BarHeight.y) <= 0.001f)
        return;
    m_BarHeight = {0.0f, height, 0.0f};
    PlaceAtHeight();
}

void HPBar::PlaceAtHeight()
{
    GetTransform().SetLocalPosition(m_BarHeight);
    // A rectangle with no rectangle above it takes its place from its anchored position, which the layout applies
    // again every frame.
    if (auto* rect = GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({m_BarHeight.x, m_BarHeight.y});
}

void HPBar::SetGesture(GestureType type)
{
    // The player must see which shape releases the super attack; an enemy's ready attack shows none.
    const bool show = type != GestureType::None && type != GestureType::Locked;
    if (m_GestureObject)
        m_GestureObject->SetActive(show);
    if (!show || !m_Image_Gesture)
        return;
    // The sprite is looked up by the gesture's name, and the enum value serves as the index into
    // the list of names, so values and names must stay in step.
    if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
        m_Image_Gesture->SetSprite(icons->GetGestureSprite(std::string(EnumNames(type)[static_cast<int>(type)])));
}

void HPBar::SetElementType(ElementType element)
{
    if (m_ElementImage)
        m_ElementImage->SetColor(BasicParams::GetColorFromElement(static_cast<int>(element)));
}

void HPBar::SetLevel(int level)
{
    if (m_LevelText)
        m_LevelText->SetText(std::to_string(level));
}

// Every quality other than Common shows the epic mark.
void HPBar::SetQuality(GeneralQuality quality)
{
    const bool common = quality == GeneralQuality::Common;
    if (m_CommonTypeImage)
        m_CommonTypeImage->SetActive(common);
    if (m_EpicTypeImage)
        m_EpicTypeImage->SetActive(!common);
}

void HPBar::SetHPColor(const glm::vec4& color)
{
    if (m_ImageHP)
        m_ImageHP->SetColor(color);
}

// Labels appear at least FlagsDelay apart. With flags at 0, 0.05 and 0.1 seconds, the first shows
// at once, the second waits until about 0.2 and the third until about 0.4. While ten are waiting,
// further flags are dropped.
void HPBar::ShowText(ActionFlags flag)
{
    if (static_cast<int>(m_FlagInQueue.size()) >= MaxFlags)
        return;
    if (Now() - m_LastFlagTime >= FlagsDelay)
        ShowFlag(flag);
    else
        m_FlagInQueue.push_back(flag);
}

void HPBar::ShowFlag(ActionFlags flag)
{
    // The time is taken before the range check, so a flag that has no label still uses up its
    // turn.
    m_LastFlagTime = Now();
    const int flagValue = static_cast<int>(flag);
    if (flagValue < 0 || flagValue >= PrefabManagerUI::LABEL_COUNT)
        return;
    // The label prefabs must follow FIRST_LABEL in the order of the ActionFlags values: flag value
    // 2 takes the prefab FIRST_LABEL + 2. Without a labels rectangle the label hangs on the bar
    // itself.
    PrefabManagerUI::GetInstantiatedPrefab(static_cast<Prefabs>(PrefabManagerUI::FIRST_LABEL + flagValue),
                                           &PrefabManagerUI::GetPrefabInfoUI, nullptr, this,
                                           m_LabelsTrm ? &m_LabelsTrm->GetNode() : &GetNode());
}

// Experience goes past the flag queue: it shows at once and does not delay the next flag. The cast
// gives null if the manager answers with another kind of info, and then no number is written.
void HPBar::ShowExpText(int experience)
{
    auto info = std::dynamic_pointer_cast<LabelInfo>(PrefabManagerUI::GetInstantiatedPrefab(
        Prefabs::ExpLabel, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIBattleLabel>, nullptr, this,
        m_LabelsTrm ? &m_LabelsTrm->GetNode() : &GetNode()));
    if (info && info->m_Component)
        info->m_Component->ShowExpText(experience);
}

void HPBar::BuffWasAdded(BuffBase& buff)
{
    auto info = std::dynamic_pointer_cast<BuffIcon>(PrefabManagerUI::GetInstantiatedPrefab(
        Prefabs::OneBuff, &PrefabManagerUI::GetPrefabInfoUIWithComponent<OneBuff>, nullptr, this,
        m_Buffs ? &m_Buffs->GetNode() : &GetNode()));
    if (!info || !info->m_Component)
        return;
    // The row shows icons in the order the buffs came.
    info->m_Component->GetNode().SetAsLastSibling();
    info->m_Component->PrepareBuff(buff);
    // The key is the buff's address, so later updates and the removal must pass the same object.
    // An unknown buff is ignored there.
    m_AllBuffs[&buff] = std::move(info);
}

void HPBar::UpdateBuff(BuffBase& buff)
{
    const auto it = m_AllBuffs.find(&buff);
    if (it != m_AllBuffs.end() && it->second->m_Component)
        it->second->m_Component->UpdateBuff(buff);
}

void HPBar::BuffWasRemoved(BuffBase& buff)
{
    const auto it = m_AllBuffs.find(&buff);
    if (it == m_AllBuffs.end())
        return;
    // The entry leaves the map before the icon is returned, so the map does not hold an icon that
    // is already back in the buffer.
    std::shared_ptr<BuffIcon> icon = std::move(it->second);
    m_AllBuffs.erase(it);
    if (!icon->WasDestroyed())
        icon->ReturnPrefab(this);
}

void HPBar::ClearAllBuffs()
{
    // The icons are moved to a local map first, so the loop does not depend on the member while
    // icons are being returned. The clear is needed because a moved-from map is not guaranteed to
    // be empty.
    auto icons = std::move(m_AllBuffs);
    m_AllBuffs.clear();
    for (auto& [buff, icon] : icons)
        if (!icon->WasDestroyed())
            icon->ReturnPrefab(this);
}

// Starts at power 10, which Shake multiplies by 0.96 each frame until it is 1 or less, on the 57th
// frame. A call during a shake starts it again at full power.
void HPBar::ShakeHPBar()
{
    m_ShakePower = 10.0f;
    m_Shaking = true;
}

void HPBar::Show(bool show)
{
    GetNode().SetActive(show);
}

// Null takes the bar off its model and leaves its place and scale alone. Otherwise the place,
// rotation and scale are set anew after the change of parent, as they are relative to the parent.
void HPBar::AttachTo(IMonsterModel* model)
{
    Engine::Node* parent = model ? model->GetNode() : nullptr;
    GetNode().SetParent(parent, false);
    if (!parent)
        return;
    GetTransform().SetLocalPositionAndRotation(m_BarHeight, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    PlaceAtHeight();
    // The template's scale turns canvas units into world units over a monster's head.
    GetTransform().SetLocalScale(m_WorldScale);
}

void HPBar::Return()
{
    ReturnPrefab();
}

// Hands the buff icons back along with the bar, so that the next monster to use it does not start
// with them.
void HPBar::PrefabWasReturnedToBuffer()
{
    PrefabObjectUI::PrefabWasReturnedToBuffer();
    ClearForBuffer();
    ClearAllBuffs();
}

void HPBar::Update()
{
    AnimateHP();
    Shake();
    // At most one waiting label is released per frame, and ShowFlag restarts the delay for the
    // next.
    if (!m_FlagInQueue.empty() && Now() - m_LastFlagTime >= FlagsDelay)
    {
        const ActionFlags flag = m_FlagInQueue.front();
        m_FlagInQueue.pop_front();
        ShowFlag(flag);
    }
}

void HPBar::AnimateHP()
{
    if (!m_AnimateHP || !m_SliderHP)
        return;
    // A step per frame, not per second: a full bar empties in thirty frames at any speed.
    const float value = m_SliderHP->Value();
    // The last step lands exactly on the goal, since full steps would swing around it. From 0.50
    // to 0.42 the slider goes to 0.467, then 0.433, and the third frame sets 0.42.
    if (std::abs(m_GoalValue - value) <= Anim_Speed_Per_Frame)
    {
        m_SliderHP->SetValueWithoutNotify(m_GoalValue);
        m_AnimateHP = false;
        return;
    }
    m_SliderHP->SetValueWithoutNotify(value + (m_GoalValue > value ? Anim_Speed_Per_Frame : -Anim_Speed_Per_Frame));
}

void HPBar::Shake()
{
    if (!m_Shaking)
        return;
    // The power shrinks before it is used, so the first offset is drawn with 9.6. For random
    // values between 0 and 1 that allows about 9.2 units either way on each axis.
    m_ShakePower *= ShakeScaler;
    if (m_ShakePower <= 1.0f)
    {
        // Without this the object would stay at its last random offset.
        if (m_ShakeObject)
            m_ShakeObject->SetAnchoredPosition({0.0f, 0.0f});
        m_Shaking = false;
        return;
    }
    const float r1 = Engine::Random::Value();
    const float r2 = Engine::Random::Value();
    const float r3 = Engine::Random::Value();
    const float r4 = Engine::Random::Value();
    if (m_ShakeObject)
        m_ShakeObject->SetAnchoredPosition(
            {(r1 + 1.0f) * std::sin(r2 - 0.5f) * m_ShakePower, (r3 + 1.0f) * std::sin(r4 - 0.5f) * m_ShakePower});
}

} // namespace RUI
