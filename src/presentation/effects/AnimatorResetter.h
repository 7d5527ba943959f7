#pragma once

#include "engine/core/Component.h"

/// Plays "Appear" on the object's animator each time the object is enabled.
class AnimatorResetter : public Engine::Component
{
public:
    const char* TypeName() const override { return "AnimatorResetter"; }

protected:
    void OnEnable() override;
};
