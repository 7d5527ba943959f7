/*
 * Fills the widget of one chat line and fits its height to the text. Fill has to come before
 * OnSizeChanged, which measures the text the widget holds at that moment and returns the height
 * the caller needs to place the next line.
 */
#include "social/overlay/ChatMessageUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(ChatMessageUI);

void ChatMessageUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_BackgroundRectTrm", m_BackgroundRectTrm);
    v.Ref("m_Icon", m_Icon);
    v.Ref("m_Text", m_Text);
    v.Ref("m_UserName", m_UserName);
    v.Ref("m_Time", m_Time);
}

void ChatMessageUI::Fill(const std::string& name, const std::string& time, const std::string& text)
{
    // Strangers write these: shown as typed, never as markup.
    for (auto [element, value] : {std::pair{m_UserName.Get(), &name}, {m_Time.Get(), &time}, {m_Text.Get(), &text}})
        if (element)
        {
            element->SetRichText(false);
            element->SetText(*value);
        }
}

float ChatMessageUI::OnSizeChanged()
{
    Engine::Text* text = m_Text.Get();
    Engine::RectTransform* background = m_BackgroundRectTrm.Get();
    // With either part absent nothing is resized, and the caller gets the present height.
    if (!text || !background)
        return Height();
    auto* textRect = text->GetNode().GetComponent<Engine::RectTransform>();
    const float textHeight = text->PreferredHeight();
    // Only the height changes; the width is kept.
    textRect->SetSizeDelta({textRect->SizeDelta().x, textHeight});
    // A text 40 high gives a bubble of 90, and the widget's own rect takes the same height so that
    // Height() agrees with it.
    background->SetSizeDelta({background->SizeDelta().x, textHeight + AdditionalSize});
    if (Engine::RectTransform* own = Rect())
        own->SetSizeDelta({own->SizeDelta().x, textHeight + AdditionalSize});
    return textHeight + AdditionalSize;
}

float ChatMessageUI::Height() const
{
    const Engine::RectTransform* own = Rect();
    return own ? own->GetRect().height : 0.0f;
}

Engine::RectTransform* ChatMessageUI::Rect() const
{
    return GetNode().GetComponent<Engine::RectTransform>();
}

} // namespace VeskNet
