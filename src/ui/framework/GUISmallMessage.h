#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine
{
class Text;
}

namespace RUI
{

/// The error toast: a short text shown for one second with the failure sound. Its routine runs on the animation
/// host, so that it goes on while the toast's own node is off.
class GUISmallMessage final : public Engine::Component
{
public:
    static constexpr float SHOW_SECONDS = 1.0f;

    void ShowErrorMessage(const std::string& error);
    void ShowLocalizedErrorMessage(const std::string& error);
    void IntReference();
    void DecReference();
    int References() const { return m_References; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISmallMessage"; }

private:
    static Engine::Routine ShowFor(Engine::Handle<GUISmallMessage> toast);

    Engine::Handle<Engine::Node> m_ErrorMessage;
    Engine::Handle<Engine::Text> m_ErrorMessageText;
    int m_References = 0;
};

} // namespace RUI
