#include "ConnectionAtlas.h"

#include "planet/surface/RoadPieces.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace PlanetArt
{

namespace
{

constexpr int SIZE = 1024;
constexpr int TILES = 8;
constexpr float SIXTEENTH = 1.0f / 16.0f;
/// Mask pieces are painted a few pixels beyond their edges, so that filtering at the edge reads their own colours.
constexpr float MARGIN = 6.0f / SIZE;

const glm::vec3 RED(1.0f, 0.0f, 0.0f);
const glm::vec3 GREEN(0.0f, 1.0f, 0.0f);
const glm::vec3 BLUE(0.0f, 0.0f, 1.0f);

/// How far a tile point (hexagon of corner radius 1, corner at +v) lies toward the rim: 1 on the edges.
float HexDistance(glm::vec2 p)
{
    constexpr float COS30 = 0.8660254f;
    float d = 0.0f;
    for (const float degrees : {30.0f, 90.0f, 150.0f})
    {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        d = std::max(d, std::abs(p.x * std::sin(a) + p.y * std::cos(a)));
    }
    return d / COS30;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

/// A road piece: a sand band half an edge wide from the centre squarely through each exit edge, with a verge of the
/// darker second ground along it.
glm::vec3 RoadTile(glm::vec2 p, const std::vector<std::int32_t>& exits)
{
    constexpr float HALF_WIDTH = 0.25f;
    float d = glm::length(p); // the centre's disc rounds bends, junctions and road ends
    for (const std::int32_t degrees : exits)
    {
        const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
        d = std::min(d, SegmentDistance(p, glm::vec2(0.0f), glm::vec2(std::sin(a), std::cos(a)) * 1.3f));
    }
    const float road = 1.0f - Smooth(HALF_WIDTH - 0.03f, HALF_WIDTH + 0.03f, d);
    const float verge = (1.0f - Smooth(HALF_WIDTH + 0.04f, HALF_WIDTH + 0.14f, d)) * (1.0f - road) * 0.55f;
    return RED * (1.0f - road - verge) + GREEN * verge + BLUE * road;
}

/// Soft blobs of the second ground, red toward the rim.
glm::vec3 VariationTile(glm::vec2 p, std::uint32_t seed)
{
    float green = 0.0f;
    const int blobs = 3 + static_cast<int>(HashUnit(seed, 0, 7) * 3.0f);
    for (int i = 0; i < blobs; ++i)
    {
        const auto k = static_cast<std::uint32_t>(i);
        const glm::vec2 centre((HashUnit(seed, k, 1) - 0.5f) * 1.1f, (HashUnit(seed, k, 2) - 0.5f) * 1.1f);
        const float radius = 0.18f + 0.22f * HashUnit(seed, k, 3);
        green = std::max(green, 1.0f - Smooth(radius * 0.35f, radius, glm::length(p - centre)));
    }
    green *= 1.0f - Smooth(0.6f, 0.9f, HexDistance(p));
    return RED * (1.0f - green) + GREEN * green;
}

/// The ground under a scenery group: a ragged patch of the second ground with sandy flecks of the third.
glm::vec3 GroundMask(glm::vec2 p, std::uint32_t seed)
{
    const PeriodicNoise noise(4, seed);
    const glm::vec2 offset((HashUnit(seed, 1, 1) - 0.5f) * 0.2f, (HashUnit(seed, 1, 2) - 0.5f) * 0.2f);
    const float ragged = (noise.Fbm((p + 1.0f) * 2.0f, 3) - 0.5f) * 0.35f;
    const float radius = 0.55f + 0.15f * HashUnit(seed, 1, 3);
    const float patch = 1.0f - Smooth(radius - 0.08f, radius + 0.04f, glm::length(p - offset) + ragged);
    const Cellular flecks = CellularAt((p + 1.0f) * 0.5f, 9, seed + 5u);
    const float fleck =
        (1.0f - Smooth(0.012f, 0.022f, flecks.nearest)) * (HashUnit(flecks.id, 0, 0) < 0.45f ? 1.0f : 0.0f);
    const float blue = fleck * patch * 0.9f;
    const float green = patch - blue;
    return RED * (1.0f - patch) + GREEN * green + BLUE * blue;
}

glm::vec3 TileColour(int tx, int ty, glm::vec2 p)
{
    const auto exits = Game::RoadPieces::Exits(tx, ty);
    if (!exits.empty())
        return RoadTile(p, exits);
    const auto seed = static_cast<std::uint32_t>(ty * TILES + tx);
    if ((tx == 4 || tx == 5) && ty >= 5)
        return VariationTile(p, seed);
    if (tx >= 1 && tx <= 3)
        return GroundMask(p, seed);
    return RED;
}

enum class QuadMask
{
    Default,
    Road,
    GrassAndMountain,
    DifferentHeight,
};

/// u runs across the band from the first cell (red) to the second (green), v along the shared side.
glm::vec3 QuadColour(QuadMask mask, float u, float v)
{
    u = glm::clamp(u, 0.0f, 1.0f);
    v = glm::clamp(v, 0.0f, 1.0f);
    switch (mask)
    {
    case QuadMask::Default:
        return glm::mix(RED, GREEN, u);
    case QuadMask::Road:
    {
        const float road = 1.0f - Smooth(0.22f, 0.28f, std::abs(v - 0.5f));
        return glm::mix(glm::mix(RED, GREEN, u), BLUE, road);
    }
    case QuadMask::GrassAndMountain:
        return glm::mix(RED, GREEN, Smooth(0.0f, 0.35f, u));
    case QuadMask::DifferentHeight:
    {
        const float red = 1.0f - Smooth(0.0f, 0.22f, u);
        const float green = Smooth(0.78f, 1.0f, u);
        return RED * red + GREEN * green + BLUE * (1.0f - red - green);
    }
    }
    return RED;
}

struct Quad
{
    glm::vec2 corner; // lower corner, in sixteenths
    QuadMask mask;
};
constexpr std::array<Quad, 4> QUADS = {{{{14.75f, 14.75f}, QuadMask::Default},
                                        {{14.75f, 13.5f}, QuadMask::Road},
                                        {{13.5f, 14.75f}, QuadMask::GrassAndMountain},
                                        {{13.5f, 13.5f}, QuadMask::DifferentHeight}}};
constexpr std::array<glm::vec2, 3> TRIANGLES = {{{12.25f, 12.25f}, {12.25f, 13.5f}, {13.5f, 12.25f}}};

/// Barycentric weights of the corner triangle at `corner`: left corner red, apex green, right corner blue; clamped
/// into the triangle for points just outside it.
bool TriangleColour(glm::vec2 uv, glm::vec2 corner, glm::vec3& colour)
{
    const glm::vec2 a = corner * SIXTEENTH;
    const glm::vec2 b = (corner + glm::vec2(0.5f, 0.8660254f)) * SIXTEENTH;
    const glm::vec2 c = (corner + glm::vec2(1.0f, 0.0f)) * SIXTEENTH;
    if (uv.x < a.x - MARGIN || uv.x > c.x + MARGIN || uv.y < a.y - MARGIN || uv.y > b.y + MARGIN)
        return false;
    const glm::vec2 v0 = b - a, v1 = c - a, v2 = uv - a;
    const float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    const float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    const float denominator = d00 * d11 - d01 * d01;
    float green = glm::max((d11 * d20 - d01 * d21) / denominator, 0.0f);
    float blue = glm::max((d00 * d21 - d01 * d20) / denominator, 0.0f);
    const float sum = green + blue;
    if (sum > 1.0f)
    {
        green /= sum;
        blue /= sum;
    }
    colour = RED * (1.0f - green - blue) + GREEN * green + BLUE * blue;
    return true;
}

glm::vec3 AtlasColour(glm::vec2 uv)
{
    for (const Quad& quad : QUADS)
    {
        const glm::vec2 low = quad.corner * SIXTEENTH;
        const glm::vec2 local = (uv - low) / SIXTEENTH;
        if (uv.x >= low.x - MARGIN && uv.x <= low.x + SIXTEENTH + MARGIN && uv.y >= low.y - MARGIN &&
            uv.y <= low.y + SIXTEENTH + MARGIN)
            return QuadColour(quad.mask, local.x, local.y);
    }
    glm::vec3 colour;
    for (const glm::vec2& corner : TRIANGLES)
        if (TriangleColour(uv, corner, colour))
            return colour;
    const int tx = std::min(static_cast<int>(uv.x * TILES), TILES - 1);
    const int ty = std::min(static_cast<int>(uv.y * TILES), TILES - 1);
    const glm::vec2 local = (uv * static_cast<float>(TILES) - glm::vec2(tx + 0.5f, ty + 0.5f)) * 2.0f;
    return TileColour(tx, ty, local);
}

} // namespace

Picture PaintConnectionAtlas()
{
    Picture picture(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
        {
            // Four samples a pixel keep the band edges smooth.
            glm::vec3 sum(0.0f);
            for (const glm::vec2 offset :
                 {glm::vec2(0.25f, 0.25f), glm::vec2(0.75f, 0.25f), glm::vec2(0.25f, 0.75f), glm::vec2(0.75f, 0.75f)})
                sum += AtlasColour(glm::vec2((static_cast<float>(x) + offset.x) / SIZE,
                                             1.0f - (static_cast<float>(y) + offset.y) / SIZE));
            picture.At(x, y) = sum * 0.25f;
        }
    return picture;
}

} // namespace PlanetArt
