#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <span>
#include <string_view>

namespace Engine
{
class Button;
class Canvas;
class GraphicRaycaster;
class Text;
} // namespace Engine

namespace VeskNet
{

enum class OverlayWinType
{
    Welcome = 0,
    Main = 1,
    Loader = 2,
    Profile = 3,
    MainMenu = 4,
    IconSelection = 5,
    Count = 6,
};

/// The base of every overlay window and of the overlay's window manager: shown and hidden by switching its own
/// canvas and input raycaster, with an optional exit button (back to the previous window) and menu button.
class WinBase : public Engine::Component
{
public:
    using WinType = OverlayWinType;

    virtual void Init(WinType type);
    /// Shown, and the whole overlay too.
    virtual bool IsVisible() const;
    /// False when already so; otherwise switches and runs OnShow or OnHide.
    virtual bool SetVisible(bool visible);
    /// Switches without the comparison and without the hooks.
    void SetVisibleForced(bool visible);
    virtual void OnShow();
    virtual void OnHide() {}

    WinType GetWinType() const { return m_WinType; }
    bool OwnVisible() const { return m_Visible; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinBase"; }

protected:
    void ExitClicked();
    void MainMenuClicked();
    void SwitchCanvas(bool on);

    Engine::Handle<Engine::Button> m_MenuBtn;
    Engine::Handle<Engine::Button> m_ExitBtn;
    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::GraphicRaycaster> m_GraphicRaycaster;
    WinType m_WinType = WinType::Count;
    bool m_Visible = true;
};

} // namespace VeskNet
