/*
 * Runs a reward's fly-in as a small state machine for each icon. Awake builds the icon set once,
 * Launch resets it and starts the clock, and Update hands the frame time to Advance, which takes
 * an icon from Waiting through Flying and Arrived to Hidden. Once no launched icon is waiting or
 * flying, Advance hides the amount text and returns the object through ReturnPrefab. The icons
 * share one clock and one spark, and their anchored positions are offsets from the target, which
 * is zero.
 */
#include "ui/adventure/GUIFlyingResources.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/TextFormat.h"
#include "player/profile/ResourceType.h"
#include "presentation/icons/IconTables.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIFlyingResources);

// m_SparkImage and m_TextTrm are not visited, because Awake looks them up on the visited objects.
void GUIFlyingResources::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_FirstIcon", m_FirstIcon);
    v.Ref("m_SparkObject", m_SparkObject);
    v.Ref("m_TextObject", m_TextObject);
    v.Ref("m_Text", m_Text);
    v.Ref("m_ResourcesParent", m_ResourcesParent);
    v.Value("m_MagicColor", m_MagicColor);
    v.Value("m_GemsColor", m_GemsColor);
}

void GUIFlyingResources::Awake()
{
    PrefabObjectUI::Awake();
    if (m_SparkObject)
        m_SparkImage = Engine::Handle<Engine::UiImage>(m_SparkObject->GetComponent<Engine::UiImage>());
    if (m_TextObject)
        m_TextTrm = Engine::Handle<Engine::RectTransform>(m_TextObject->GetComponent<Engine::RectTransform>());
    // The flag keeps a second Awake from cloning the icons again. Without a layout icon the
    // handles stay empty, which Launch and Advance tolerate.
    if (m_ChildrenMade || !m_FirstIcon)
        return;
    // Child 0 is the icon of the layout; the other five are copies of it.
    m_ChildrenMade = true;
    // Copies go under m_ResourcesParent when it is set, otherwise beside the layout icon; child 0
    // itself is not moved.
    Engine::Node* parent = m_ResourcesParent ? &m_ResourcesParent->GetNode() : m_FirstIcon->Parent();
    for (int i = 0; i < MaxCount; ++i)
    {
        Engine::Node* node = i == 0 ? m_FirstIcon.Get() : Engine::Node::Instantiate(*m_FirstIcon, parent);
        Child& child = m_Objects[static_cast<std::size_t>(i)];
        child.m_Object = Engine::Handle<Engine::Node>(node);
        child.m_Transform = Engine::Handle<Engine::RectTransform>(node->GetComponent<Engine::RectTransform>());
        child.m_Image = Engine::Handle<Engine::UiImage>(node->GetComponent<Engine::UiImage>());
        node->SetActive(false);
    }
}

void GUIFlyingResources::ShowSpark(bool show)
{
    if (m_SparkObject)
        m_SparkObject->SetActive(show);
}

void GUIFlyingResources::Launch(glm::vec2 anchor, ResourceType type, int count)
{
    // Only the number of icons is limited: a count of 250 flies six icons while the text still
    // reads +250. With zero or less no icon flies, and the first Advance ends the effect.
    m_Count = std::clamp(count, 0, MaxCount);
    const ResourceIconDataBase* icons = ResourceIconDataBase::Instance();
    for (int i = 0; i < MaxCount; ++i)
    {
        Child& child = m_Objects[static_cast<std::size_t>(i)];
        // Icons past the new count are switched off too. Advance visits only the first m_Count
        // entries, so it would not hide one left over from a larger launch.
        if (child.m_Object)
            child.m_Object->SetActive(false);
        if (i >= m_Count)
        {
            child.m_Status = ChildStatus::Hidden;
            continue;
        }
        // Sine and negative cosine of one angle form a unit vector, so an icon starts exactly
        // m_InitialPos from the anchor and its burst velocity points the same way. Angle 0 gives
        // (0, -1).
        const float angle = 2.0f * std::numbers::pi_v<float> * Engine::Random::Value();
        const glm::vec2 direction(std::sin(angle), -std::cos(angle));
        child.m_SpeedDeceleration = 1.0f;
        child.m_InitialVelocity = direction * m_InitialSpeed;
        child.m_DirectionalSpeed = 0.0f;
        child.m_Status = ChildStatus::Waiting;
        if (child.m_Transform)
            child.m_Transform->SetAnchoredPosition(anchor + direction * m_InitialPos);
        if (child.m_Image && icons)
            child.m_Image->SetSprite(icons->GetResourceIcon(type));
    }
    if (m_Text)
    {
        m_Text->SetText(Game::FormatText("+{0}", {count}));
        const glm::vec4 outline = type == ResourceType::Gems    ? m_GemsColor
                                  : type == ResourceType::Magic ? m_MagicColor
                                                                : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        m_Text->SetOutline(true, outline, 2.0f);
    }
    if (m_SparkImage)
        m_SparkImage->SetColor(type == ResourceType::Gems    ? m_GemsColor
                               : type == ResourceType::Magic ? m_MagicColor
                                                             : glm::vec4(1.0f));
    m_AnimationTime = 0.0f;
    m_Animating = true;
    ShowSpark(false);
    if (m_TextTrm)
        m_TextTrm->SetAnchoredPosition(anchor);
    if (m_TextObject)
        m_TextObject->SetActive(true);
}

void GUIFlyingResources::Update()
{
    if (m_Animating)
        Advance(Engine::Time::DeltaTime());
}

void GUIFlyingResources::Advance(float dt)
{
    // Advance is public, so it checks the flag itself; a call after the effect has ended must not
    // return the object a second time.
    if (!m_Animating)
        return;
    m_AnimationTime += dt;
    bool busy = false;
    for (int i = 0; i < m_Count; ++i)
    {
        Child& child = m_Objects[static_cast<std::size_t>(i)];
        switch (child.m_Status)
        {
        case ChildStatus::Waiting:
            // Icon i leaves after i delays: at 0.2 s the sixth, index 5, starts at 1.0 s. It only
            // becomes visible here and first moves on the following step.
            if (m_AnimationTime >= m_Delay * static_cast<float>(i))
            {
                if (child.m_Object)
                    child.m_Object->SetActive(true);
                child.m_Status = ChildStatus::Flying;
            }
            busy = true;
            break;
        case ChildStatus::Flying:
        {
            busy = true;
            // An icon that cannot be moved counts as arrived at once, otherwise it would keep the
            // effect busy forever.
            if (!child.m_Transform)
            {
                child.m_Status = ChildStatus::Arrived;
                break;
            }
            // The burst weight drops by dt over the deceleration time: with 0.5 s, a step of 0.1 s
            // takes away 0.2. Below zero the burst no longer counts.
            child.m_SpeedDeceleration -= dt / m_DecelerationTime;
            const glm::vec2 position = child.m_Transform->AnchoredPosition();
            const glm::vec2 toOrigin = -position;
            const float distance = glm::length(toOrigin);
            // The child's value is the length of this step in canvas units. With a growth of 50
            // and a dt of 0.02 the steps are 1, 2, 3 and so on, so the icon speeds up until it
            // lands.
            child.m_DirectionalSpeed += dt * m_DirectionalSpeed;
            // When the rest of the way fits into one step, the icon snaps to the origin instead of
            // overshooting. This also catches a distance of zero before the division below.
            if (distance <= child.m_DirectionalSpeed)
            {
                child.m_Transform->SetAnchoredPosition({0.0f, 0.0f});
                child.m_Status = ChildStatus::Arrived;
                ShowSpark(true);
                break;
            }
            const glm::vec2 homing = toOrigin * (child.m_DirectionalSpeed / distance);
            // The weight blends the two motions. At 0.8, a step takes 20% of the homing move and
            // 80% of the burst move; with a speed of 100 and a dt of 0.1 that burst part is 8
            // units.
            const float burst = child.m_SpeedDeceleration;
            const glm::vec2 move =
                burst > 0.0f ? homing * (1.0f - burst) + child.m_InitialVelocity * dt * burst : homing;
            child.m_Transform->SetAnchoredPosition(position + move);
            break;
        }
        // This state does not mark the step as busy, so the call after the last landing hides that
        // icon and then falls through to the end of the effect.
        case ChildStatus::Arrived:
            // The spark shows for one frame per landing.
            if (child.m_Object)
                child.m_Object->SetActive(false);
            child.m_Status = ChildStatus::Hidden;
            ShowSpark(false);
            break;
        case ChildStatus::Hidden:
            break;
        }
    }
    if (busy)
        return;
    // Cleared before the object is returned, so further calls do nothing until the next Launch.
    m_Animating = false;
    if (m_TextObject)
        m_TextObject->SetActive(false);
    ReturnPrefab();
}

} // namespace RUI
