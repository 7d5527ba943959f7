// Texturing of the planet: the tops in the terrain atlas, their overlays, and the quads and corner triangles that
// carry each top's ground on across the band and pick a blending mask from the connection atlas.

#include "foundation/time/BrindleRandom.h"
#include "planet/grid/HexGridSphereWithSkirts.h"
#include "planet/surface/TerrainAtlas.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Game
{

namespace
{

using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

std::size_t At(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

float Distance(const std::vector<glm::vec3>& verts, std::int32_t a, std::int32_t b)
{
    return glm::length(verts[At(a)] - verts[At(b)]);
}

// The step from the cell's own tile to the same spot in the Mountain tile.
glm::vec2 MountainOffset(const Cell& cell)
{
    return TerrainAtlas::GetDistanceInTexture(cell.m_GridType, HexGridSphere::GridType::Mountain);
}

/// The three terrain sets of one face's vertices while they are worked on.
using FaceSets = std::array<std::array<glm::vec2, 4>, 3>;

} // namespace

// Only lays coordinates; the cell's m_GridType is not changed, so callers can show a type the cell
// does not have.
void HexGridSphereWithSkirts::ApplyTextureToHex(PointInfoSkirt& hex, GridType type, std::vector<glm::vec2>& uvs,
                                                const std::vector<glm::vec3>& verts, bool calcLR)
{
    const TerrainAtlas::Tile tile = TerrainAtlas::TileOf(type);
    ApplyTextureToHex(hex, tile.tx, tile.ty, uvs, verts, calcLR);
}

// Lays the top around the middle of its tile, corner k at angle k * a and at a distance taken from
// the real vertices, so a stretched top also takes a larger piece of the tile. With calcLR it also
// stores the directions in which the ground continues over the band.
void HexGridSphereWithSkirts::ApplyTextureToHex(PointInfoSkirt& hex, std::int32_t tx, std::int32_t ty,
                                                std::vector<glm::vec2>& uvs, const std::vector<glm::vec3>& verts,
                                                bool calcLR)
{
    const std::int32_t n = hex.PointsCount();
    const std::int32_t s = hex.m_StartVertIndex;
    const auto v = [&](std::int32_t k) -> const glm::vec3& { return verts[At(s + k)]; };
    // The atlas holds three tiles by three, so tile (0, 2) has its middle at about (0.167, 0.833).
    // By the scale below, one unit of length at a planet radius of 17 covers a third of the atlas,
    // exactly one tile.
    const glm::vec2 mid((static_cast<float>(tx) + 0.5f) / 3.0f, (static_cast<float>(ty) + 0.5f) / 3.0f);
    // One unit of planet space in the atlas: the planet's radius keeps a tile's texels the same size on screen.
    const float scale = m_PlanetRadius / 17.0f / 3.0f;
    // 60 degrees for a hexagon and 72 for a pentagon.
    const float a = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    const glm::vec3 centre = (v(3) + v(0)) / 2.0f;

    float dist[HexPointsCount] = {};
    for (const std::int32_t k : {0, 1, 3, 4})
        dist[k] = glm::length(v(k) - centre);
    // Corners 2 and 5 take the mean of two side lengths instead of their distance from the centre.
    // In a regular hexagon a side is as long as that distance, so the result is the same there.
    // For a pentagon entry 5 stays unused.
    dist[2] = 0.5f * glm::length(v(2) - v(3)) + 0.5f * glm::length(v(0) - v(1));
    if (n == HexPointsCount)
        dist[5] = 0.5f * glm::length(v(0) - v(5)) + 0.5f * glm::length(v(3) - v(4));
    for (std::int32_t k = 0; k < n; ++k)
        TerrainAtlas::CalculateUVForPoint(uvs, mid, scale * dist[k], static_cast<float>(k) * a, s + k);

    if (!calcLR)
        return;
    // Each direction points half a step before or after its corner, straight out across the side
    // on that hand. For corner 0 of a hexagon these are -30 and +30 degrees, so scale times (-0.5,
    // 0.866) and (0.5, 0.866). Multiplied by a length across the band, they give the shift in the
    // atlas.
    for (std::int32_t i = 0; i < n; ++i)
    {
        const float left = (static_cast<float>(i) - 0.5f) * a;
        const float right = (static_cast<float>(i) + 0.5f) * a;
        hex.m_LeftNeighboursUV[At(i)] = scale * glm::vec2(std::sin(left), std::cos(left));
        hex.m_RightNeighboursUV[At(i)] = scale * glm::vec2(std::sin(right), std::cos(right));
    }
}

// Gives the top a mask with no road or overlay shape: sometimes a variation tile for Grass and
// Mountain, otherwise one plain point. Both m_GridType and m_StartVertIndex must be set before.
// The rotation matters only for a variation tile.
void HexGridSphereWithSkirts::ApplySolidTexture(std::vector<glm::vec2>& uvs, const PointInfoSkirt& hex,
                                                std::int32_t rotation)
{
    const bool grass = hex.m_GridType == GridType::Grass;
    if (grass || hex.m_GridType == GridType::Mountain)
    {
        // Reseeding by the first vertex makes a top's variation repeat from build to build.
        const float threshold = grass ? 0.5f : 0.8f;
        if (BrindleRandom::GetRandom(static_cast<std::int64_t>(hex.m_StartVertIndex)) < threshold)
        {
            // This draw continues the sequence just seeded, so another draw put in between would
            // change which variation a top gets.
            const auto row = static_cast<std::int32_t>(BrindleRandom::GetRandom(5, 8));
            const std::int32_t column =
                grass ? TerrainAtlas::GRASS_VARIATION_COLUMN : TerrainAtlas::MOUNTAIN_VARIATION_COLUMN;
            TerrainAtlas::ApplyRoadTile(column, row, uvs, hex.m_StartVertIndex, hex.PointsCount(), rotation, false);
            return;
        }
    }
    // With all corners on a single point of the mask, its value is constant over the whole top.
    for (std::int32_t i = 0; i < hex.PointsCount(); ++i)
        uvs[At(hex.m_StartVertIndex + i)] = TerrainAtlas::PLAIN_POINT;
}

// Picks the mask of a quad by priority: a height step under good ground, then good ground beside
// other ground, then a road on both sides, then the default. The result tells UpdateSkirtQuad to
// swap its first two terrain sets and must be passed on to it.
bool HexGridSphereWithSkirts::ApplyConnectionTexture(std::vector<glm::vec2>& uvs, std::int32_t ind,
                                                     const PointInfoSkirt& leftGridHex,
                                                     const PointInfoSkirt& rightGridHex) const
{
    using QuadMask = TerrainAtlas::ConnectionTextureType;
    if (leftGridHex.m_HexHeight != rightGridHex.m_HexHeight)
    {
        const PointInfoSkirt& higher = leftGridHex.m_HexHeight > rightGridHex.m_HexHeight ? leftGridHex : rightGridHex;
        // The higher cell decides, as the wall shows its ground. If that ground is not good, the
        // height step is ignored and the choice goes on below.
        if (IsTopTextureGoodForDifferentHeights(higher))
        {
            TerrainAtlas::ApplyQuadMask(uvs, ind, QuadMask::DifferentHeight, false);
            return false;
        }
    }
    const bool leftGood = IsTopTextureGoodForDifferentHeights(leftGridHex);
    const bool rightGood = IsTopTextureGoodForDifferentHeights(rightGridHex);
    // The mask is drawn for good ground on the left. If only the right cell is good, the mask is
    // flipped and true is returned, so that the terrain sets are swapped to match.
    if (leftGood != rightGood)
    {
        TerrainAtlas::ApplyQuadMask(uvs, ind, QuadMask::GrassAndMountain, rightGood);
        return rightGood;
    }
    const bool road = IsRoad(leftGridHex) && IsRoad(rightGridHex);
    TerrainAtlas::ApplyQuadMask(uvs, ind, road ? QuadMask::Road : QuadMask::Default, false);
    return false;
}

// For road changes, where the cells' ground stays the same. With neither flag set the quad keeps
// its present mask.
void HexGridSphereWithSkirts::ApplyConnectionTexture(std::vector<glm::vec2>& uvs, std::int32_t ind, bool road,
                                                     bool runtime) const
{
    if (road)
        TerrainAtlas::ApplyQuadMask(uvs, ind, TerrainAtlas::ConnectionTextureType::Road, false);
    else if (runtime)
        TerrainAtlas::ApplyQuadMask(uvs, ind, TerrainAtlas::ConnectionTextureType::Default, false);
}

// Finds the highest of the three cells and answers whether its ground is good. The rotation is
// also written when the answer is false, and ApplyConnectionTriangle keeps it unless a later case
// replaces it. A negative height gives false with the rotation untouched.
bool HexGridSphereWithSkirts::CheckDifferentHeigths(const PointInfoSkirt& g1Hex, const PointInfoSkirt& g2Hex,
                                                    const PointInfoSkirt& g3Hex, float&, float& ty,
                                                    std::int32_t& rotation)
{
    ty = TerrainAtlas::TRIANGLE_LOW;
    const std::int32_t h1 = g1Hex.m_HexHeight;
    const std::int32_t h2 = g2Hex.m_HexHeight;
    const std::int32_t h3 = g3Hex.m_HexHeight;
    if (h1 < 0 || h2 < 0 || h3 < 0)
        return false;
    if (h1 > h2)
    {
        // Heights 2, 1, 0 give rotation 1 and ask the first cell. Heights 1, 0, 2 give rotation 2
        // and ask the third, and so do 2, 0, 2, because a tie goes to the third cell.
        rotation = h1 > h3 ? 1 : 2;
        return IsTopTextureGoodForDifferentHeights(h1 > h3 ? g1Hex : g3Hex);
    }
    if (h2 > h1)
    {
        rotation = h2 > h3 ? 2 : 1;
        return IsTopTextureGoodForDifferentHeights(h2 > h3 ? g2Hex : g3Hex);
    }
    // The first two are equal from here on, and the rotation stays as the caller set it.
    if (h3 > h1)
        return IsTopTextureGoodForDifferentHeights(g3Hex);
    if (h3 < h1)
        return IsTopTextureGoodForDifferentHeights(g1Hex);
    return false;
}

// Chooses the mask for the triangle between three cells and writes it at ind to ind + 2. Height
// differences come first, then the mix of mountain and good ground. The returned rotation must go
// to UpdateSkirtTriangle, or the terrain sets would no longer match the mask.
std::int32_t HexGridSphereWithSkirts::ApplyConnectionTriangle(std::vector<glm::vec2>& uvs, std::int32_t ind,
                                                              const PointInfoSkirt& g1Hex, const PointInfoSkirt& g2Hex,
                                                              const PointInfoSkirt& g3Hex) const
{
    using TerrainAtlas::TRIANGLE_HIGH;
    using TerrainAtlas::TRIANGLE_LOW;
    std::int32_t rotation = 0;
    float a = TRIANGLE_LOW;
    float b = TRIANGLE_LOW;
    if (!CheckDifferentHeigths(g1Hex, g2Hex, g3Hex, a, b, rotation))
    {
        const PointInfoSkirt* cells[3] = {&g1Hex, &g2Hex, &g3Hex};
        int mountains = 0;
        int good = 0;
        for (const PointInfoSkirt* cell : cells)
        {
            mountains += IsMountainTexture(*cell);
            good += IsTopTextureGoodForDifferentHeights(*cell);
        }
        a = TRIANGLE_LOW;
        if (mountains == 2 && good == 1)
        {
            // Two mountains and one good cell: rotation 1 puts the mask's first corner on the
            // second cell and rotation 2 puts it on the third, so that corner marks the good cell.
            b = TRIANGLE_HIGH;
            if (IsTopTextureGoodForDifferentHeights(g2Hex))
                rotation = 1;
            else if (IsTopTextureGoodForDifferentHeights(g3Hex))
                rotation = 2;
        }
        else if (mountains == 1 && good == 2)
        {
            // The mask turns so that its first corner sits at the mountain cell; the two others decide its shape.
            const auto level = [&](const PointInfoSkirt& x, const PointInfoSkirt& y)
            { return x.m_HexHeight == y.m_HexHeight ? TRIANGLE_LOW : TRIANGLE_HIGH; };
            // Rotation 1 writes mask corners 0, 1 and 2 to vertices 1, 2 and 0, so a mountain in
            // the first cell lies under the mask's third corner. The column then depends on
            // whether the other two cells are level with each other.
            if (IsMountainTexture(g1Hex))
            {
                rotation = 1;
                a = level(g2Hex, g3Hex);
            }
            else if (IsMountainTexture(g2Hex))
            {
                rotation = 2;
                a = level(g1Hex, g3Hex);
            }
            else
            {
                a = level(g1Hex, g2Hex);
            }
        }
    }
    // An equilateral triangle with sides of 1 and a height of 0.866, measured in sixteenths of the
    // atlas.
    const glm::vec2 corners[3] = {{a, b}, {a + 0.5f, b + 0.866f}, {a + 1.0f, b}};
    // Turning the mask only changes which vertex gets which corner: with rotation 2, corners 0, 1
    // and 2 go to vertices 2, 0 and 1.
    for (std::int32_t k = 0; k < 3; ++k)
        uvs[At(ind + (rotation + k) % 3)] = corners[k] / 16.0f;
    return rotation;
}

// Fills the three terrain sets of a corner triangle. The triangle's vertices must be in the
// buffer, the three tops textured and their band directions known. Only the cached sets change;
// uploading is up to the caller.
void HexGridSphereWithSkirts::UpdateSkirtTriangle(std::int32_t ind, const HexNeighbours& nei, std::int32_t rotation)
{
    if (nei.m_List.size() != 3)
        return;
    const auto& verts = m_Surface.m_CachedVertices;
    const auto& top = TopUVs();
    const Cell& p = *nei.m_List[0].m_Point;
    const Cell& q = *nei.m_List[1].m_Point;
    const Cell& r = *nei.m_List[2].m_Point;
    const std::size_t pi = At(nei.m_List[0].m_PointIndex);
    const std::size_t qi = At(nei.m_List[1].m_PointIndex);
    const std::size_t ri = At(nei.m_List[2].m_PointIndex);
    const float d01 = Distance(verts, ind, ind + 1);
    const float d02 = Distance(verts, ind, ind + 2);
    const float d12 = Distance(verts, ind + 1, ind + 2);

    // Each cell's own ground, continued from its top corner over the triangle.
    std::array<glm::vec2, 3> ofP, ofQ, ofR;
    // A cell's coordinate is exact at its own vertex, and at the other two it is that value plus
    // the band direction times the edge length. From the first cell, the second lies on the left
    // and the third on the right.
    ofP[0] = top[At(p.m_StartVertIndex) + pi];
    ofP[1] = ofP[0] + p.m_LeftNeighboursUV[pi] * d01;
    ofP[2] = ofP[0] + p.m_RightNeighboursUV[pi] * d02;
    ofQ[1] = top[At(q.m_StartVertIndex) + qi];
    ofQ[0] = ofQ[1] + q.m_RightNeighboursUV[qi] * d01;
    ofQ[2] = ofQ[1] + q.m_LeftNeighboursUV[qi] * d12;
    ofR[2] = top[At(r.m_StartVertIndex) + ri];
    ofR[0] = ofR[2] + r.m_LeftNeighboursUV[ri] * d02;
    ofR[1] = ofR[2] + r.m_RightNeighboursUV[ri] * d12;

    // Which set carries which cell, by rotation, and the height flag of that arrangement.
    const std::int32_t rot = ((rotation % 3) + 3) % 3;
    static constexpr int SET_OF[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    std::array<glm::vec2, 3> sets[3];
    // Set k ends up with the cell that lies under mask corner k. With rotation 1 the mask's
    // corners sit on vertices 1, 2 and 0, so sets 0, 1 and 2 carry the second, third and first
    // cell.
    sets[SET_OF[rot][0]] = ofP;
    sets[SET_OF[rot][1]] = ofQ;
    sets[SET_OF[rot][2]] = ofR;
    const bool flag = rot == 0   ? r.m_HexHeight < q.m_HexHeight
                      : rot == 1 ? p.m_HexHeight < r.m_HexHeight
                                 : q.m_HexHeight < r.m_HexHeight;

    const Cell* cells[3] = {&p, &q, &r};
    int mountains = 0;
    int good = 0;
    for (const Cell* cell : cells)
    {
        mountains += IsMountainTexture(*cell);
        good += IsTopTextureGoodForDifferentHeights(*cell);
    }
    const bool level = p.m_HexHeight == q.m_HexHeight && q.m_HexHeight == r.m_HexHeight;
    const auto addTo = [&](int set, glm::vec2 offset)
    {
        for (glm::vec2& uv : sets[set])
            uv += offset;
    };
    // Replaces a set by the first one shifted, so that the same ground appears again from another
    // tile.
    const auto firstPlus = [&](int set, glm::vec2 offset)
    {
        for (int k = 0; k < 3; ++k)
            sets[set][At(k)] = sets[0][At(k)] + offset;
    };
    // All three grounds are good but the heights differ, so part of the triangle has to show a
    // wall. Combinations that match neither this branch nor the next keep the plain continuations.
    if (!level && good == 3)
    {
        if (!flag)
        {
            // Two tiles down in an atlas three tiles high. The second set then becomes a copy, so
            // both show the same ground.
            addTo(2, {0.0f, -2.0f / 3.0f});
            sets[1] = sets[2];
        }
        else
        {
            addTo(1, MountainOffset(q));
            firstPlus(2, MountainOffset(p));
        }
    }
    else if (mountains == 1 && good == 2)
    {
        const Cell* b = &q;
        const Cell* c = &r;
        bool done = false;
        if (!level)
        {
            // Lists the cells in the order of the sets they were given: for rotation 1, a is the
            // second cell in set 0, b the third in set 1 and c the first in set 2.
            const Cell* order[3][3] = {{&p, &q, &r}, {&q, &r, &p}, {&r, &p, &q}};
            const Cell* a = order[rot][0];
            b = order[rot][1];
            c = order[rot][2];
            const bool bothGood = IsTopTextureGoodForDifferentHeights(*a) && IsTopTextureGoodForDifferentHeights(*b);
            // Where a step lies between two good cells, the second set shows the higher one's
            // ground in the Mountain tile: taken from the first set if a is higher, or moved in
            // place if b is.
            if (bothGood && a->m_HexHeight > b->m_HexHeight)
            {
                firstPlus(1, MountainOffset(*a));
                done = true;
            }
            else if (bothGood && b->m_HexHeight > a->m_HexHeight)
            {
                addTo(1, MountainOffset(*b));
                done = true;
            }
        }
        // Without such a step, the second and third sets both move to the Mountain tile.
        if (!done)
        {
            addTo(2, MountainOffset(*c));
            addTo(1, MountainOffset(*b));
        }
    }

    std::vector<glm::vec2>* out[3] = {&m_Surface.m_CachedUVs, &m_Surface.m_CachedUVs2, &m_Surface.m_CachedUVs3};
    for (int set = 0; set < 3; ++set)
        for (int k = 0; k < 3; ++k)
            (*out[set])[At(ind + k)] = sets[set][At(k)];
}

// Here ind has to be the start of the quad built on the left of this corner, as its stored
// vertices are measured. Without a quad on that side nothing is written.
void HexGridSphereWithSkirts::UpdateSkirtLeft(std::int32_t ind, const HexNeighbours& nei, bool inverse)
{
    if (const std::optional<Quad> quad = QuadAt(nei, true))
        UpdateSkirtQuad(ind, *quad, true, inverse);
}

void HexGridSphereWithSkirts::UpdateSkirtRight(std::int32_t ind, const HexNeighbours& nei, bool inverse)
{
    if (const std::optional<Quad> quad = QuadAt(nei, false))
        UpdateSkirtQuad(ind, *quad, false, inverse);
}

void HexGridSphereWithSkirts::UpdateSkirtQuad(std::int32_t ind, const Quad& quad, bool left, bool inverse)
{
    // Vertices: first cell's corner, second cell's corner, first cell's other corner, second cell's other corner.
    // The left quad leaves the first cell on its left band and the second on its right; the right quad mirrors it.
    const auto& verts = m_Surface.m_CachedVertices;
    const Cell& first = *quad.first;
    const Cell& second = *quad.second;
    // The lengths of the two edges that cross the band. They can differ, so each end of the quad
    // continues the ground by its own length.
    const float d1 = Distance(verts, ind, ind + 1);
    const float d2 = Distance(verts, ind + 2, ind + 3);
    // The same side lies to the left of one of its end corners and to the right of the other, so
    // the two ends of a cell's side read opposite direction tables.
    const auto& firstNear = left ? first.m_LeftNeighboursUV : first.m_RightNeighboursUV;
    const auto& firstFar = left ? first.m_RightNeighboursUV : first.m_LeftNeighboursUV;
    const auto& secondNear = left ? second.m_RightNeighboursUV : second.m_LeftNeighboursUV;
    const auto& secondFar = left ? second.m_LeftNeighboursUV : second.m_RightNeighboursUV;
    const std::size_t fc = At(quad.firstCorner);
    const std::size_t fo = At(quad.firstOther);
    const std::size_t sc = At(quad.secondCorner);
    const std::size_t so = At(quad.secondOther);

    // The first cell owns vertices 0 and 2, where its top's values are taken as they are; vertices
    // 1 and 3 are reached across the band. For the second cell it is the other way round.
    const auto firstSet = [&](const std::vector<glm::vec2>& top)
    {
        const glm::vec2 c = top[At(first.m_StartVertIndex) + fc];
        const glm::vec2 o = top[At(first.m_StartVertIndex) + fo];
        return std::array<glm::vec2, 4>{c, c + firstNear[fc] * d1, o, o + firstFar[fo] * d2};
    };
    const auto secondSet = [&](const std::vector<glm::vec2>& top)
    {
        const glm::vec2 c = top[At(second.m_StartVertIndex) + sc];
        const glm::vec2 o = top[At(second.m_StartVertIndex) + so];
        return std::array<glm::vec2, 4>{c + secondNear[sc] * d1, c, o + secondFar[so] * d2, o};
    };
    const std::array<glm::vec2, 4> ofFirst = firstSet(TopUVs());
    const std::array<glm::vec2, 4> ofSecond = secondSet(TopUVs());
    std::array<glm::vec2, 4> third;
    const bool differ = first.m_HexHeight != second.m_HexHeight;
    const bool firstHigher = first.m_HexHeight > second.m_HexHeight;
    const Cell& higher = firstHigher ? first : second;
    if (differ && IsTopTextureGoodForDifferentHeights(higher))
    {
        // The wall shows the higher cell's ground in the Mountain tile.
        third = firstHigher ? ofFirst : ofSecond;
        for (glm::vec2& uv : third)
            uv += MountainOffset(higher);
    }
    else
    {
        // Without a wall to show, the third set continues the second cell's own third set, so that
        // top must have been textured in it before.
        third = secondSet(m_Surface.m_CachedUVs3);
    }
    // Swapped together with a flipped mask, so each ground stays on its own cell's side. The third
    // set is not affected.
    const std::array<glm::vec2, 4>& intoFirst = inverse ? ofSecond : ofFirst;
    const std::array<glm::vec2, 4>& intoSecond = inverse ? ofFirst : ofSecond;
    for (int k = 0; k < 4; ++k)
    {
        m_Surface.m_CachedUVs[At(ind + k)] = intoFirst[At(k)];
        m_Surface.m_CachedUVs2[At(ind + k)] = intoSecond[At(k)];
        m_Surface.m_CachedUVs3[At(ind + k)] = third[At(k)];
    }
}

// Depends on the ground type alone, so m_GridType must be up to date before masks are chosen.
bool HexGridSphereWithSkirts::IsTopTextureGoodForDifferentHeights(const PointInfoSkirt& sk)
{
    return TerrainAtlas::IsGood(sk.m_GridType);
}

bool HexGridSphereWithSkirts::IsMountainTexture(const PointInfoSkirt& sk)
{
    return TerrainAtlas::IsMountain(sk.m_GridType);
}

// Renews the masks and terrain sets of the faces built from one corner. With onlyTouching given,
// quads that do not border that cell are skipped, but the triangle is redone whenever there is
// one. The mask is chosen first, since its result steers the terrain sets.
void HexGridSphereWithSkirts::UpdateCornerFaces(const HexNeighbours& nei, const PointInfoSkirt* onlyTouching)
{
    // A flat field's border corner holds one or two cells: no triangle, and only the quads that were built.
    if (nei.m_List.size() < 2 || nei.m_List.size() > 3)
        return;
    const PointInfoSkirt& a = *nei.m_List[0].m_Point;
    const PointInfoSkirt& b = *nei.m_List[1].m_Point;
    auto& uvs4 = m_Surface.m_CachedUVs4;
    const auto touches = [&](const PointInfoSkirt& x, const PointInfoSkirt& y)
    { return onlyTouching == nullptr || onlyTouching == &x || onlyTouching == &y; };
    if (nei.m_List.size() == 3)
    {
        const PointInfoSkirt& c = *nei.m_List[2].m_Point;
        const std::int32_t rotation = ApplyConnectionTriangle(uvs4, nei.m_StartVertIndex, a, b, c);
        UpdateSkirtTriangle(nei.m_StartVertIndex, nei, rotation);
        // A start of 0 means no quad was built from this corner: it may belong to the corner at
        // the side's other end.
        if (nei.m_StartVertIndexRight != 0 && touches(a, c))
            UpdateSkirtRight(nei.m_StartVertIndexRight, nei,
                             ApplyConnectionTexture(uvs4, nei.m_StartVertIndexRight, a, c));
    }
    if (nei.m_StartVertIndexLeft != 0 && touches(a, b))
        UpdateSkirtLeft(nei.m_StartVertIndexLeft, nei, ApplyConnectionTexture(uvs4, nei.m_StartVertIndexLeft, a, b));
}

// Changes the ground of one cell. With update off, only the type and the top's base set change,
// and update2 has no effect; the faces around it keep the old ground until they are refreshed.
// Overlays and mask of the top itself are not touched.
void HexGridSphereWithSkirts::ChangeGridType(PointInfoSkirt& sk, GridType newType, bool update, bool update2)
{
    // Set first, because the faces below choose their masks and offsets by this type.
    sk.m_GridType = newType;
    ApplyTextureToHex(sk, newType, m_Surface.m_CachedUVs, m_Surface.m_CachedVertices, false);
    if (!update)
        return;
    // A side's quad is stored at just one of its two end corners, so going round all corners of
    // the cell reaches the quads on its sides as well as the triangles.
    for (const std::int32_t key : sk.m_PointsKeys)
        if (const HexNeighbours* nei = GetHexTiangle(key))
            UpdateCornerFaces(*nei, &sk);
    if (update2)
        for (int set = 0; set < SurfaceMesh::UV_SETS; ++set)
            UploadUVs(set);
}

// Changes the ground with everything around it and uploads at once. Null, or a cell of another
// kind, is ignored.
void HexGridSphereWithSkirts::ChangeTexture(PointInfo* info, GridType type)
{
    if (auto* cell = dynamic_cast<PointInfoSkirt*>(info))
        ChangeGridType(*cell, type, true, true);
}

// Goes back to Grass whatever the cell was before; the earlier type is not remembered.
void HexGridSphereWithSkirts::ReturnTexture(PointInfo* info)
{
    ChangeTexture(info, GridType::Grass);
}

} // namespace Game
