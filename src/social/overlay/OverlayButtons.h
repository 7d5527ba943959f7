/*
 * Declares a small family of button components that share one click path and differ in the text
 * and image they carry. The base class owns the callback and the number, and the derived classes
 * add only their elements and the serialised fields for them.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace Engine
{
class Button;
class Text;
class UiImage;
struct Sprite;
} // namespace Engine

namespace VeskNet
{

/// A button that reports itself, with its number.
class BaseButton : public Engine::Component
{
public:
    // It receives the button itself, so one callback can serve a whole grid and tell the buttons
    // apart by m_Index. Assigning a new one replaces the old.
    std::function<void(BaseButton&)> m_OnBtnClickCallback;
    int m_Index = 0;

    Engine::Button* GetButton() const { return m_Button.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "BaseButton"; }

protected:
    void Awake() override;
    void BtnClicked();

    Engine::Handle<Engine::Button> m_Button;
};

class ButtonIcon : public BaseButton
{
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ButtonIcon"; }

protected:
    Engine::Handle<Engine::UiImage> m_Image;
};

class ButtonText : public BaseButton
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ButtonText"; }

protected:
    Engine::Handle<Engine::Text> m_Text;
};

// Not a ButtonIcon, though it has an image of its own: code that looks for a ButtonIcon will not
// find this type.
class ButtonTextIcon final : public ButtonText
{
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ButtonTextIcon"; }

private:
    Engine::Handle<Engine::UiImage> m_Image;
};

} // namespace VeskNet
