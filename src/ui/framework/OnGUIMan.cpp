/*
 * Builds a small overlay canvas with push buttons in code and turns each click into a call on the
 * window manager. Awake runs BuildButtons, which gives every button a click handler that passes
 * its index to Press. Press looks the manager up through its handle at that moment, so the manager
 * may be set after the buttons exist. The size and position fields are read only while the buttons
 * are built; changing them later moves nothing.
 */
#include "ui/framework/OnGUIMan.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/GUIMan.h"

#include <array>
#include <string>

namespace RUI
{

ORV_REGISTER_COMPONENT(OnGUIMan);

namespace
{

// A caption's position is the index that Press switches on, so the two must be reordered together.
constexpr std::array<const char*, OnGUIMan::BUTTON_COUNT> CAPTIONS = {"main", "horizontal", "vertical", "stack"};
/// Above every window: the overlay is for the developer's hands.
constexpr int OVERLAY_SORT_ORDER = 1000;

} // namespace

void OnGUIMan::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_GUIMan", m_GUIMan);
    v.Value("m_DispX", m_DispX);
    v.Value("m_DispY", m_DispY);
    v.Value("m_BtnWidth", m_BtnWidth);
    v.Value("m_BtnHeigh", m_BtnHeigh);
    v.Value("m_BtnDisplacement", m_BtnDisplacement);
    v.Value("m_TestFloat", m_TestFloat);
}

void OnGUIMan::Awake()
{
    BuildButtons();
}

void OnGUIMan::BuildButtons()
{
    // A canvas of its own with one unit per pixel, so that the fields are screen pixels from the top left.
    Engine::Node* canvas = Engine::Node::Create("DeveloperOverlay", &GetNode());
    canvas->AddComponent<Engine::RectTransform>();
    auto* layer = canvas->AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortOrder(OVERLAY_SORT_ORDER);
    canvas->AddComponent<Engine::GraphicRaycaster>();
    for (int k = 0; k < BUTTON_COUNT; ++k)
    {
        Engine::Node* node = Engine::Node::Create(CAPTIONS[static_cast<std::size_t>(k)], canvas);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta({static_cast<float>(m_BtnWidth), static_cast<float>(m_BtnHeigh)});
        // m_BtnDisplacement is the step from one top edge to the next, not the gap between
        // buttons. The anchors sit at the top and y grows upwards, hence the minus: with the
        // default fields button 2 lands at (0, -40).
        rect->SetAnchoredPosition({static_cast<float>(m_DispX), -static_cast<float>(m_DispY + k * m_BtnDisplacement)});
        node->AddComponent<Engine::UiImage>()->SetColor({0.1f, 0.1f, 0.15f, 0.85f});
        // k is captured by value, so each handler keeps its own index after the loop has moved on.
        node->AddComponent<Engine::Button>()->OnClick.Add(this, [this, k] { Press(k); });
        Engine::Node* label = Engine::Node::Create("Label", node);
        auto* labelRect = label->AddComponent<Engine::RectTransform>();
        labelRect->Stretch();
        auto* text = label->AddComponent<Engine::Text>();
        text->SetText(CAPTIONS[static_cast<std::size_t>(k)]);
        text->SetFontSize(14);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        // The label is stretched over the whole button; left out of raycasts, it cannot take the
        // hits meant for the image beneath.
        text->SetRaycastTarget(false);
    }
}

void OnGUIMan::SetManager(GUIMan* manager)
{
    m_GUIMan = manager;
}

void OnGUIMan::Press(int k)
{
    GUIMan* manager = m_GUIMan.Get();
    if (!manager)
        return;
    switch (k)
    {
    case 0:
        manager->TestWindow(m_TestFloat);
        break;
    case 1:
        manager->SetGameType(GUIGameMode::Horizontal);
        break;
    case 2:
        manager->SetGameType(GUIGameMode::Vertical);
        break;
    case 3:
        manager->ShowCommonStack();
        break;
    default:
        break;
    }
}

} // namespace RUI
