#pragma once

#include "engine/core/Component.h"

#include <string>

namespace VeskNet
{

/// Puts the localised text of its key into the text element beside it, whenever its window is shown.
class OverlayLabel final : public Engine::Component
{
public:
    void Localize();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "OverlayLabel"; }

protected:
    void OnEnable() override { Localize(); }

private:
    std::string m_Key;
};

} // namespace VeskNet
