#pragma once

#include "engine/core/Component.h"

namespace Engine
{

/// Clips everything below its node to its rectangle (by scissor, so only what is axis-aligned on screen clips
/// exactly), for drawing and for pointers alike.
class RectMask final : public Component
{
public:
    const char* TypeName() const override { return "RectMask"; }
};

} // namespace Engine
