/*
 * Prepares a drop panel for use by this window, then fills it and opens the window on request.
 */
#include "ui/dungeons/WinPlanetDropInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "ui/dungeons/GUIDungDropInfo.h"
#include "ui/framework/GUIMan.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinPlanetDropInfo);

void WinPlanetDropInfo::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_DropInfo", m_DropInfo);
}

void WinPlanetDropInfo::InInitWindow()
{
    if (m_DropInfo)
        m_DropInfo->Init(this);
}

void WinPlanetDropInfo::Localize()
{
    if (m_DropInfo)
        m_DropInfo->Localize();
}

void WinPlanetDropInfo::ShowDropInfo(const Dungeon& dungeon)
{
    // Filling comes first so the window does not open on the previous dungeon's drops; without a
    // manager, nothing opens.
    if (m_DropInfo)
        m_DropInfo->SetDropInfo(dungeon);
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::VisAndLocked, false, true);
}

} // namespace RUI
