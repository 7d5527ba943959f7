#pragma once

#include "engine/render/Image.h"

namespace Engine
{

/// Reads the bound draw target's pixels into a picture, top row first.
Image ReadBoundPixels(int width, int height);

} // namespace Engine
