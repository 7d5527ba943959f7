/*
 * Matches a row of star images to a grade by switching only the stars that differ from the last
 * call, and recolours the row only when the epic flag changes.
 */
#include "ui/framework/GUIStarsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManager.h"

#include <algorithm>

ORV_REGISTER_COMPONENT_AS(RUI::GUIStarsController, "GUIStarsController");

namespace RUI
{

void GUIStarsController::SetStars(int grade, bool epic)
{
    const int count = static_cast<int>(m_Stars.size());
    grade = std::clamp(grade, 0, count);
    // Before the first call m_LastGrade is -1 and the row counts as fully lit: with 6 stars, grade
    // 4 switches off indices 4 and 5.
    const int last = m_LastGrade < 0 ? count : m_LastGrade;
    // Going from 2 to 5 enables indices 2, 3 and 4; going from 5 to 2 disables the same three.
    for (int i = std::min(last, grade); i < std::max(last, grade); ++i)
        if (Engine::UiImage* star = m_Stars[static_cast<std::size_t>(i)].Get())
            star->SetEnabled(last < grade);
    m_LastGrade = grade;
    if (epic == m_LastQuality)
        return;
    m_LastQuality = epic;
    const glm::vec4 colour = epic ? PrefabManager::m_StarColorPurple : PrefabManager::m_StarColorYellow;
    for (auto& star : m_Stars)
        if (star)
            star->SetColor(colour);
}

void GUIStarsController::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Refs("m_Stars", m_Stars);
}

} // namespace RUI
