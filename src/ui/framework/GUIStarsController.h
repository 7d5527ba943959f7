#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine
{
class UiImage;
}

namespace RUI
{

/// A row of grade stars: yellow for a normal monster, purple for an epic one. The template shows every star in
/// yellow; only the stars between the last grade and the new one are switched.
class GUIStarsController : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::UiImage>> m_Stars;

    /// A grade beyond the row shows the whole row; below 0, none.
    void SetStars(int grade, bool epic);
    int LastGrade() const { return m_LastGrade; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStarsController"; }

private:
    int m_LastGrade = -1;
    bool m_LastQuality = false;
};

} // namespace RUI
