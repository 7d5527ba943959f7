/*
 * Covers the screen with one of two pictures: Show turns on the chosen picture and turns off the
 * other before activating the node, and Hide deactivates the node alone.
 */
#include "ui/framework/GUISplash.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUISplash);

void GUISplash::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_MainPicture", m_MainPicture);
    v.Ref("m_TravelPicture", m_TravelPicture);
}

void GUISplash::Show(bool main)
{
    if (m_MainPicture)
        m_MainPicture->SetActive(main);
    if (m_TravelPicture)
        m_TravelPicture->SetActive(!main);
    GetNode().SetActive(true);
}

void GUISplash::Hide()
{
    GetNode().SetActive(false);
}

} // namespace RUI
