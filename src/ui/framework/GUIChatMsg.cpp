/*
 * Lists a chat row's references for the field visitor and tints its background by row parity. The
 * background itself is not a visited field: Awake looks it up on the row's own node.
 */
#include "ui/framework/GUIChatMsg.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/GUIColors.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIChatMsg, "GUIChatMsg");

namespace RUI
{

void GUIChatMsg::Awake()
{
    PrefabObjectUI::Awake();
    m_Background = GetComponent<Engine::UiImage>();
}

void GUIChatMsg::SetColor(int index)
{
    // Before Awake, or without an image, the call does nothing and the index is not remembered.
    if (m_Background)
        m_Background->SetColor(GUIColors::QuestRowColor(index));
}

void GUIChatMsg::VisitFields(Engine::FieldVisitor& visitor)
{
    PrefabObjectUI::VisitFields(visitor);
    visitor.Ref("m_MessageTime", m_MessageTime);
    visitor.Ref("m_PlayerName", m_PlayerName);
    visitor.Ref("m_Message", m_Message);
    visitor.Ref("m_CheatParent", m_CheatParent);
    visitor.Ref("m_Platform", m_Platform);
    visitor.Ref("m_Email", m_Email);
}

} // namespace RUI
