#pragma once

#include "services/sync/ProfileSync.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

namespace Engine
{
class Text;
}

namespace RUI
{

class GUIAccountInfo;
class TextButton;

/// The account conflict: the game-services account is bound to another game account. Both accounts side by side;
/// the player keeps this one (the binding moves here) or loads the other one.
class WinConflict final : public GUIWindow, public IConflictWindow
{
public:
    void InInitWindow() override;
    void Localize() override;
    void ShowConflictWindow(const BindConflict& data) override;
    void ButtonClickedUse(GUIButtonBase* button);
    void ButtonClickedLoad(GUIButtonBase* button);
    void OnResolve(const Game::Main::ProfileSync::BindInfo& response);
    void OnLoad(const Game::Main::ProfileSync::BindInfo& response);

    /// The other account's login, from its summary.
    const std::string& OtherLogin() const { return m_OtherLogin; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinConflict"; }

private:
    /// Closes, then tells a failed choice: closing alike after either would let the player believe it worked.
    void Finished(VeskErrors error);

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_Description;
    Engine::Handle<TextButton> m_BtnUse;
    Engine::Handle<TextButton> m_BtnLoad;
    Engine::Handle<GUIAccountInfo> m_OldAccount;
    Engine::Handle<GUIAccountInfo> m_CurrentAccount;
    BindConflict m_Info;
    std::string m_OtherLogin;
};

} // namespace RUI
