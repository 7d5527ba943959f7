#pragma once

#include "ui/framework/TapOrHoldButton.h"

namespace RUI
{

/// The base of a skill's button: a tap is a click, a hold asks for the skill's description while the finger stays.
class GUIOnEnterButton : public TapOrHoldButton<GUIOnEnterButton>
{
public:
    const char* TypeName() const override { return "GUIOnEnterButton"; }
};

} // namespace RUI
