/*
 * Marks the required grade by switching on one node of a list and switching off the rest. The
 * nodes' active flags are the only state, so ShownGrade reads the answer back from them.
 */
#include "ui/summon/GUIStarsRequired.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIStarsRequired);

void GUIStarsRequired::VisitFields(Engine::FieldVisitor& v)
{
    v.Refs("m_StarsRequired", m_StarsRequired);
}

void GUIStarsRequired::SetStarsRequired(int grade)
{
    // With grade 2, index 1 is switched on and the others off. Empty entries are skipped but keep
    // their place in the numbering.
    for (std::size_t i = 0; i < m_StarsRequired.size(); ++i)
        if (Engine::Node* marker = m_StarsRequired[i].Get())
            marker->SetActive(static_cast<int>(i) + 1 == grade);
}

void GUIStarsRequired::DeactivateStars()
{
    // Indices start at 0, so the lowest grade compared is 1 and 0 matches no marker.
    SetStarsRequired(0);
}

int GUIStarsRequired::ShownGrade() const
{
    for (std::size_t i = 0; i < m_StarsRequired.size(); ++i)
        if (m_StarsRequired[i] && m_StarsRequired[i]->ActiveSelf())
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace RUI
