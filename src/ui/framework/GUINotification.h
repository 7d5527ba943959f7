#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Text;
}

namespace RUI
{

/// The count badge on a page button. Starts as the file sets it; the first count of 0 or less hides it.
class GUINotification final : public Engine::Component
{
public:
    void SetNotificationsCount(int count);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUINotification"; }

private:
    Engine::Handle<Engine::Text> m_Number;
    int m_LastNumber = 999999;
};

} // namespace RUI
