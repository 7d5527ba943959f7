#pragma once

#include "planet/grid/HexGridSphere.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Game
{

/// Where the ground's pictures lie. The terrain atlas is 3 x 3 tiles, one per kind of ground. The connection atlas
/// holds overlay tiles on an 8 x 8 grid (variation, road pieces, ground masks) and, measured in sixteenths, the small
/// masks that blend the bands between tops. Its colours are weights of the three terrain sets, not a picture.
namespace TerrainAtlas
{

using GridType = HexGridSphere::GridType;

struct Tile
{
    std::int32_t tx = 0;
    std::int32_t ty = 0;
};

/// The terrain tile of a kind; kinds outside 0 to 8 take (0, 0).
Tile TileOf(GridType type);
/// The kinds whose tops may stand above their neighbours and show their own ground on the wall.
bool IsGood(GridType type);
bool IsMountain(GridType type);
/// The step in the terrain atlas from type1's tile to type2's.
glm::vec2 GetDistanceInTexture(GridType type1, GridType type2);
GridType GetAdditionalType(GridType type);
GridType GetAdditionalInverseType(GridType type);

/// uvs[ind] = mid + d x (sin angle, cos angle): angles turn from +v toward +u.
void CalculateUVForPoint(std::vector<glm::vec2>& uvs, glm::vec2 mid, float d, float angle, std::int32_t ind);
/// Draws connection tile (tx, ty) onto `count` consecutive top vertices; each `rotate` step turns it by one side.
void ApplyRoadTile(std::int32_t tx, std::int32_t ty, std::vector<glm::vec2>& uvs, std::int32_t ind, std::int32_t count,
                   std::int32_t rotate, bool inverse);

/// The masks of the skirt quads.
enum class ConnectionTextureType : std::int32_t
{
    Default = 0,
    Road = 1,
    GrassAndMountain = 2,
    MountainAndShow = 3,
    DifferentHeight = 4,
};
/// Writes a quad mask onto vertices ind .. ind + 3; the first and third belong to the quad's first cell.
void ApplyQuadMask(std::vector<glm::vec2>& uvs, std::int32_t ind, ConnectionTextureType type, bool inverse);

/// The lower corners of the corner-triangle masks, in sixteenths.
inline constexpr float TRIANGLE_LOW = 12.25f;
inline constexpr float TRIANGLE_HIGH = 13.5f;
/// Where a top without an overlay reads the connection atlas.
inline constexpr glm::vec2 PLAIN_POINT{0.7578125f, 0.9921875f};
/// The columns of the variation tiles (rows 5 to 7) of Grass and of Mountain tops.
inline constexpr std::int32_t GRASS_VARIATION_COLUMN = 4;
inline constexpr std::int32_t MOUNTAIN_VARIATION_COLUMN = 5;

} // namespace TerrainAtlas

} // namespace Game
