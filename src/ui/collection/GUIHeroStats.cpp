/*
 * Shows a monster's numbers as one block of the hero bar, passing monster and language changes to
 * m_Numbers. InitView must run first, since it finds the canvas that SetBlockActive switches.
 */
#include "ui/collection/GUIHeroStats.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/GUIPowerUpNumbers.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIHeroStats);

void GUIHeroStats::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_Numbers", m_Numbers);
}

void GUIHeroStats::InitView(GUIHeroBar& /*bar*/)
{
    m_Canvas = GetComponent<Engine::Canvas>();
    // The block starts hidden, and the hero bar shows it when its tab opens.
    SetBlockActive(false);
}

void GUIHeroStats::SetBlockActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

void GUIHeroStats::ShowMonster(MyMonster& monster)
{
    if (m_Numbers)
        m_Numbers->SetInitialNumbers(monster);
}

void GUIHeroStats::Localize()
{
    if (m_Numbers)
        m_Numbers->Localize();
}

} // namespace RUI
