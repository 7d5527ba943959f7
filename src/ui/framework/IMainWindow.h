#pragma once

#include "ui/framework/WindowTypes.h"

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
    /// Called once the manager has initialised every window (the rune window takes its hero bar here).
    virtual void WindowsWereInitialised() {}
};

} // namespace RUI
