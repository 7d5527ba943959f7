#pragma once

#include "ui/framework/GUIButtonBase.h"

#include <memory>
#include <string>

namespace Engine
{
class Text;
class UiImage;
struct Sprite;
} // namespace Engine

namespace RUI
{

/// A pooled button with a background, a label and an icon.
class TextButton : public GUIButtonBase, public ITextable
{
public:
    static constexpr float ATTENTION_AMPLITUDE = 0.07f;
    static constexpr float ATTENTION_SPEED = 3.0f;

    Engine::Handle<Engine::UiImage> m_Background;
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::UiImage> m_Icon;
    bool m_Active = true;

    void SetText(const std::string& text) override;
    void SetLocalizedText(const std::string& key) override;
    /// No effect on a text button.
    void SetIcons(std::shared_ptr<Engine::Sprite>, std::shared_ptr<Engine::Sprite>, bool) override {}
    void SetIcon(std::shared_ptr<Engine::Sprite> icon);
    /// White when active, grey when not; nothing when the state does not change.
    void MakeActive(bool active);
    /// Sets the interactable flag and the half-transparent look on every call.
    void BlockElement(bool block) override;
    /// Pulses between scale 1 and 1.14 as t grows.
    void AnimateForAttention(float t);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "TextButton"; }
};

/// A text button with a number badge.
class TextButtonWithNumber : public TextButton
{
public:
    Engine::Handle<Engine::Node> m_CircleObject;
    Engine::Handle<Engine::Text> m_Number;

    void SetNumber(int number);
    void TurnOffNumber();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "TextButtonWithNumber"; }
};

} // namespace RUI
