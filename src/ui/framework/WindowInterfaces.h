#pragma once

#include "ui/framework/WindowTypes.h"

namespace RUI
{

/// The per-frame step that an owner pushes down (window, page, switcher, scroll list).
class IUpdate
{
public:
    virtual ~IUpdate() = default;
    virtual void UpdateObject(float deltaTime) = 0;
};

/// Puts the texts of the current language.
class ILocalize
{
public:
    virtual ~ILocalize() = default;
    virtual void Localize() = 0;
};

/// Fits to a layout mode.
class IFitGameMode
{
public:
    virtual ~IFitGameMode() = default;
    virtual void FitToGameMode(GUIGameMode guiGameMode) = 0;
};

/// Fits to a screen size in pixels.
class IScale
{
public:
    virtual ~IScale() = default;
    virtual void FitToScaleChange(int currScrWidth, int currScrHeight) = 0;
};

class IVisible
{
public:
    virtual ~IVisible() = default;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual bool isVisible() const = 0;
};

} // namespace RUI
