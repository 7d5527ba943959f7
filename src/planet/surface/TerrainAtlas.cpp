/*
 * Maps kinds of ground to tiles and writes texture coordinates for the terrain and connection
 * atlases. The kind functions are plain lookups without state. The Apply functions overwrite
 * entries of a caller's uv vector and never grow it, so it must already reach past the last index
 * they write.
 */
#include "planet/surface/TerrainAtlas.h"

#include <cmath>
#include <numbers>

namespace Game::TerrainAtlas
{

namespace
{

// Column and row of each kind's tile, indexed by the GridType value; both tables need an entry for
// every value that Known accepts.
constexpr std::int32_t TILE_X[] = {0, 0, 2, 0, 1, 2, 2, 1, 1};
constexpr std::int32_t TILE_Y[] = {2, 0, 1, 1, 1, 0, 2, 2, 0};
// One bit per kind, lowest bit first: 0xF5 is 1111 0101, so kinds 1 and 3 are not good.
constexpr unsigned GOOD_KINDS = 0xF5;

bool Known(GridType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(GridType::Count);
}

struct MaskCorner
{
    float p;
    float q;
};
constexpr MaskCorner QUAD_MASKS[] = {
    {14.75f, 14.75f}, {14.75f, 13.5f}, {13.5f, 14.75f}, {13.5f, 13.5f}, {13.5f, 13.5f}};

} // namespace

Tile TileOf(GridType type)
{
    if (!Known(type))
        return {};
    const auto i = static_cast<std::size_t>(type);
    return {TILE_X[i], TILE_Y[i]};
}

bool IsGood(GridType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < 8 && ((GOOD_KINDS >> value) & 1u) != 0;
}

bool IsMountain(GridType type)
{
    return type == GridType::Mountain;
}

glm::vec2 GetDistanceInTexture(GridType type1, GridType type2)
{
    const Tile a = TileOf(type1);
    const Tile b = TileOf(type2);
    // Divided by the three tiles per axis: from kind 0 at (0, 2) to kind 2 at (2, 1) the step is
    // (2/3, -1/3).
    return {static_cast<float>(b.tx - a.tx) / 3.0f, static_cast<float>(b.ty - a.ty) / 3.0f};
}

GridType GetAdditionalType(GridType type)
{
    switch (type)
    {
    case GridType::Grass:
        return GridType::DarkGrass;
    case GridType::Mountain:
        return GridType::Mountain2;
    default:
        return GridType::Grass;
    }
}

GridType GetAdditionalInverseType(GridType type)
{
    switch (type)
    {
    case GridType::Grass:
        return GridType::Mountain2;
    case GridType::Mountain:
        return GridType::DarkGrass;
    default:
        return GridType::Grass;
    }
}

void CalculateUVForPoint(std::vector<glm::vec2>& uvs, glm::vec2 mid, float d, float angle, std::int32_t ind)
{
    uvs[static_cast<std::size_t>(ind)] = mid + d * glm::vec2(std::sin(angle), std::cos(angle));
}

void ApplyRoadTile(std::int32_t tx, std::int32_t ty, std::vector<glm::vec2>& uvs, std::int32_t ind, std::int32_t count,
                   std::int32_t rotate, bool inverse)
{
    constexpr float SIDE = std::numbers::pi_v<float> / 3.0f;
    const glm::vec2 centre((static_cast<float>(tx) + 0.5f) * 0.125f, (static_cast<float>(ty) + 0.5f) * 0.125f);
    // inverse mirrors both the starting turn and the walking direction, so the same side stays
    // matched when the vertices run the other way round.
    const float start = (inverse ? 1.0f : -1.0f) * static_cast<float>(rotate) * SIDE;
    const float step = inverse ? -SIDE : SIDE;
    // The radius 0.0625 is half a tile, so the ring touches the tile's edges without leaving it.
    // Tile (1, 5) has its centre at (0.1875, 0.6875).
    for (std::int32_t i = 0; i < count; ++i)
        CalculateUVForPoint(uvs, centre, 0.0625f, start + static_cast<float>(i) * step, ind + i);
}

void ApplyQuadMask(std::vector<glm::vec2>& uvs, std::int32_t ind, ConnectionTextureType type, bool inverse)
{
    const auto value = static_cast<std::int32_t>(type);
    // Default and values outside the enum share entry 0.
    const MaskCorner m = QUAD_MASKS[value >= 1 && value <= 4 ? value : 0];
    const glm::vec2 corners[4] = {{m.p, m.q}, {m.p + 1.0f, m.q}, {m.p, m.q + 1.0f}, {m.p + 1.0f, m.q + 1.0f}};
    // Reversing the order turns the mask by half a circle: vertex ind then takes the corner (p +
    // 1, q + 1) instead of (p, q).
    for (std::int32_t i = 0; i < 4; ++i)
        uvs[static_cast<std::size_t>(ind + i)] = corners[inverse ? 3 - i : i] / 16.0f;
}

} // namespace Game::TerrainAtlas
