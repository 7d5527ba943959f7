#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Game
{

/// The road piece a road cell's top shows: a connection-atlas tile, turned in steps of one side and maybe mirrored,
/// so that the picture's road exits land on the cell's road sides.
struct RoadPiece
{
    std::int32_t tx = 0;
    std::int32_t ty = 0;
    std::int32_t rotation = 0;
    bool mirror = false;
    /// No road at all: the top shows its plain overlay instead.
    bool solid = false;
};

namespace RoadPieces
{

/// `roadSides` has bit i set when side i leads to a road neighbour. `variant` is asked, only for the pieces that have
/// variants, for a whole number 0, 1 or 2.
RoadPiece Choose(unsigned roadSides, bool isRoad, std::int32_t corners, const std::function<std::int32_t()>& variant);

/// The edge centres, in degrees from +v toward +u, at which a road tile's picture leaves its hexagon; empty for a
/// tile that holds no road piece. The atlas pictures are drawn from it.
std::vector<std::int32_t> Exits(std::int32_t tx, std::int32_t ty);

/// Where a cell side lands on the tile's picture when drawn with this rotation and mirror, in degrees 0 to 359.
std::int32_t SideAngle(std::int32_t side, std::int32_t rotation, bool mirror);

} // namespace RoadPieces

} // namespace Game
