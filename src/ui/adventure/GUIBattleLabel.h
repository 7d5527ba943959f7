#pragma once

#include "foundation/assets/IAssetManagerHost.h"
#include "ui/framework/PrefabObjectUI.h"

#include <array>
#include <glm/vec4.hpp>

namespace Engine
{
class Text;
}

namespace RUI
{

/// A floating word over a unit bar: a hit outcome in its colour, or an experience gain. It rises and goes back to
/// its pool by itself five seconds after it was handed out.
class GUIBattleLabel final : public PrefabObjectUI, public IBattleLabelText
{
public:
    static constexpr float TIME_OUT = 5.0f;
    /// Canvas units per second of the rise.
    static constexpr float RISE_SPEED = 24.0f;
    /// By outcome flag; only the first thirteen have labels.
    static const std::array<glm::vec4, 17> ColorsForAf;

    /// The outcome's word in the current language and its colour (written on the pools' prototypes).
    void ApplyText(int flag) override;
    void ShowExpText(int exp);
    void CustomStart() override;
    void Launch();

    Engine::Text* Label() const { return m_Label.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIBattleLabel"; }

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Text> m_Label;
    float m_iTimeOut = TIME_OUT;
};

} // namespace RUI
