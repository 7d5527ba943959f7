#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

/// One weekday of the events list's week strip: the day's name and the element whose dungeon opens that day.
class GUIWeekDay : public Engine::Component
{
public:
    Engine::Handle<Engine::UiImage> m_ElementImage;
    Engine::Handle<Engine::Text> m_DayName;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIWeekDay"; }
};

} // namespace RUI
