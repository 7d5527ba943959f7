#pragma once

#include "foundation/assets/PrefabInfoInitializer.h"

/// On a buff's effect template: the instance floats over its holder's head.
class BuffPositionController : public PrefabInfoInitializer
{
public:
    void CustomStart() override;
    const char* TypeName() const override { return "BuffPositionController"; }
};
