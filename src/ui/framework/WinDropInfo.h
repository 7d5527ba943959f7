#pragma once

#include "engine/core/Component.h"

namespace RUI
{

/// A component without behaviour, kept for the files that name it.
class WinDropInfo final : public Engine::Component
{
public:
    const char* TypeName() const override { return "WinDropInfo"; }
};

} // namespace RUI
