#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine
{
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace VeskNet
{

/// The widget of one chat line: the bubble, the sender's avatar and name, the time and the text.
class ChatMessageUI final : public Engine::Component
{
public:
    /// The bubble's height beyond the text's.
    static constexpr float AdditionalSize = 50.0f;

    void Fill(const std::string& name, const std::string& time, const std::string& text);
    Engine::UiImage* Icon() const { return m_Icon.Get(); }
    /// Sizes the text to its lines and the bubble around it; returns the bubble's height.
    float OnSizeChanged();
    float Height() const;
    Engine::RectTransform* Rect() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ChatMessageUI"; }

private:
    Engine::Handle<Engine::RectTransform> m_BackgroundRectTrm;
    Engine::Handle<Engine::UiImage> m_Icon;
    Engine::Handle<Engine::Text> m_Text;
    Engine::Handle<Engine::Text> m_UserName;
    Engine::Handle<Engine::Text> m_Time;
};

} // namespace VeskNet
