#pragma once

#include "Picture.h"

namespace PlanetArt
{

/// The connection atlas, 1024 px: red, green and blue weigh the first, second and third ground sets. Red ground;
/// 8 x 8 tiles hold hexagons with a corner at +v (variation blobs, road pieces, ground masks); the band's quad and
/// corner masks sit in the top right, in sixteenths of the picture.
Picture PaintConnectionAtlas();

} // namespace PlanetArt
