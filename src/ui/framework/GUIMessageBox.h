#pragma once

#include "engine/core/Component.h"
#include "ui/framework/WindowTypes.h"

#include <string>

namespace Engine
{
class RectTransform;
class Text;
} // namespace Engine

namespace RUI
{

class TextButton;

/// The speech box of the story dialog: the speaker's name, the line and the button that goes on. Its portrait is
/// set in the file.
class GUIMessageBox final : public Engine::Component
{
public:
    /// High enough to leave the fight's middle free, low enough that the box and its portrait clear the fight's
    /// top row of buttons in the 900-unit column.
    static constexpr int c_Pos_Top = 140;
    static constexpr int c_Pos_Center = 0;
    static constexpr int c_Pos_Bottom = -320;

    void SetHeroName(const std::string& name);
    void SetHeroMessage(const std::string& message);
    void ShowNextButton(bool show);
    /// Keeps the box's x and moves it to the y of the position; any other value keeps the y.
    void SetMessagePosition(WinPosition position);

    Engine::Text* HeroName() const { return m_HeroName.Get(); }
    Engine::Text* HeroMessage() const { return m_HeroMessage.Get(); }
    TextButton* NextButton() const;
    Engine::RectTransform* Rect() const { return m_RectTransform.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMessageBox"; }

private:
    Engine::Handle<Engine::Text> m_HeroName;
    Engine::Handle<Engine::Text> m_HeroMessage;
    Engine::Handle<TextButton> m_BtnNext;
    Engine::Handle<Engine::RectTransform> m_RectTransform;
};

} // namespace RUI
