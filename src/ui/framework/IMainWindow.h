#pragma once

#include "ui/framework/WindowTypes.h"

namespace Engine
{
class RectTransform;
}

namespace RUI
{

/// What the manager asks of the main window, whose pages come with the home screens.
class IMainWindow
{
public:
    virtual ~IMainWindow() = default;
    /// Turns the main window to a page by switching that page's tab on.
    virtual void SwitchPage(PageType page) = 0;
    /// The first page container of the wide layout turns to the page at that index.
    virtual void SwitchFirstHorizontalContainer(int pageIndex) = 0;
    /// Every page container of the current layout off / on.
    virtual void Conceal() = 0;
    virtual void Reveal() = 0;
    /// The player-info bar and the page switchers off / on.
    virtual void ConcealElements() = 0;
    virtual void RevealElements() = 0;
    /// Where flying rewards land on the player-info bar: slot 0 Magic, 1 Gems, 2 Energy, 3 arena energy, and the
    /// level text for a negative slot.
    virtual Engine::RectTransform* GetSlotTransform(int /*slot*/) { return nullptr; }
    /// Called once the manager has initialised every window (the rune window takes its hero bar here).
    virtual void WindowsWereInitialised() {}
};

} // namespace RUI
