#pragma once

#include "Picture.h"

namespace PlanetArt
{

/// A skin's terrain atlas: 3 x 3 tiles, top row first Grass, DarkGrass, StonesOnGrass; Sand, Dirt, Snow; Mountain,
/// Mountain2, Water. Each tile is painted by the look its skin file names, in the skin's colours, and wraps without
/// a seam. The skin file:
///
///     {"tileSize": 256, "tiles": [{"look": "grass", "colors": ["#7BC74D", "#4E9A3A", "#B8E986"], "seed": 1}, ...]}
///
/// Looks: grass, stones (pebbles on grass: base, dark, stone), sand, dirt, snow, rock, water.
Picture PaintTerrainAtlas(const std::string& skinFile);

} // namespace PlanetArt
