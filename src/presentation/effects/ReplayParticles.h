#pragma once

#include "engine/core/Component.h"

/// Restarts the particle systems of a pooled effect each time it is handed out again: they play by themselves only
/// when their object first wakes.
class ReplayParticles : public Engine::Component
{
public:
    const char* TypeName() const override { return "ReplayParticles"; }

protected:
    void OnEnable() override;

private:
    bool m_FirstEnable = true;
};
