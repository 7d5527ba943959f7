#pragma once

#include "engine/core/Component.h"

namespace RUI
{

/// The splash that covers the screen while the game starts (the main picture) and while the team travels to
/// another planet (the travel picture).
class GUISplash final : public Engine::Component
{
public:
    void Show(bool main);
    void ShowMainPicture() { Show(true); }
    void ShowTravelPicture() { Show(false); }
    void Hide();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISplash"; }

private:
    Engine::Handle<Engine::Node> m_MainPicture;
    Engine::Handle<Engine::Node> m_TravelPicture;
};

} // namespace RUI
