#pragma once

#include "ui/framework/GUIWindow.h"

namespace Engine
{
class Text;
}

namespace RUI
{

class TextButton;

/// The small window before an arena match: what the arena is, the player's rating, and Battle, which starts the
/// search for an opponent.
class WinPreArena : public GUIWindow
{
public:
    Engine::Handle<Engine::Text> m_Desc;
    Engine::Handle<Engine::Text> m_Rating;
    Engine::Handle<Engine::Text> m_Title;
    Engine::Handle<Engine::Text> m_RatingLabel;
    Engine::Handle<TextButton> m_ButtonBattle;
    /// The leaders board has no page yet: the layout may leave the button out, and a placed one is hidden.
    Engine::Handle<TextButton> m_ButtonLeaders;

    void StartBattle(GUIButtonBase* button);

    void InInitWindow() override;
    void InShow() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinPreArena"; }
};

} // namespace RUI
