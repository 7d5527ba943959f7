#pragma once

#include "foundation/util/ColorExtension.h"

namespace VeskNet
{
/// The overlay's colour conversions are the game's own.
using ColorExtension = RUI::ColorExtension;
} // namespace VeskNet
