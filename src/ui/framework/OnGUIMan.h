#pragma once

#include "engine/core/Component.h"

namespace RUI
{

class GUIMan;

/// The developer overlay: four small buttons in the upper left corner of the screen that drive the manager ("main"
/// tries a reference width on the top window, "horizontal" and "vertical" force a layout mode until the next screen
/// change, "stack" logs the stack). Whether a build carries it is a matter of the scene.
class OnGUIMan final : public Engine::Component
{
public:
    static constexpr int BUTTON_COUNT = 4;

    /// Presses overlay button k (0 to 3), as a click on it does.
    void Press(int k);
    void SetManager(GUIMan* manager);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "OnGUIMan"; }

protected:
    void Awake() override;

private:
    void BuildButtons();

    Engine::Handle<GUIMan> m_GUIMan;
    int m_DispX = 0;
    int m_DispY = 0;
    int m_BtnWidth = 100;
    int m_BtnHeigh = 30;
    int m_BtnDisplacement = 20;
    float m_TestFloat = 300.0f;
};

} // namespace RUI
