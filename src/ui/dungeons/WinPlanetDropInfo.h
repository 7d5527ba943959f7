#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

namespace RUI
{

class GUIDungDropInfo;

/// The drop panel of one story planet over the planets window; its switches travel to that planet.
class WinPlanetDropInfo : public GUIWindow, public IPlanetDropWindow
{
public:
    Engine::Handle<GUIDungDropInfo> m_DropInfo;

    /// Fills the panel and opens over the current window, which stays visible and locked.
    void ShowDropInfo(const Dungeon& dungeon) override;

    void InInitWindow() override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinPlanetDropInfo"; }
};

} // namespace RUI
