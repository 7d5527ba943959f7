/*
 * Shows a count on a badge and switches its node on or off only when the count crosses between
 * positive and not positive.
 */
#include "ui/framework/GUINotification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

#include <string>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUINotification);

void GUINotification::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Number", m_Number);
}

void GUINotification::SetNotificationsCount(int count)
{
    if (count == m_LastNumber)
        return;
    if (count > 0)
    {
        // Counts 0, 3, 5 activate the node once, at 3. A first count of 3 does not, because the
        // initial 999999 is not below 1.
        if (m_LastNumber < 1)
            GetNode().SetActive(true);
        if (m_Number)
            m_Number->SetText(std::to_string(count));
    }
    else if (m_LastNumber > 0)
        GetNode().SetActive(false);
    m_LastNumber = count;
}

} // namespace RUI
