// Road cells, the road pieces on their tops, the quad masks between them, road following and paths, the pick of the
// nearest grid element, and the ground masks under tree groups.

#include "engine/core/Random.h"
#include "planet/grid/HexGridSphereWithSkirts.h"
#include "planet/surface/RoadPieces.h"
#include "planet/surface/TerrainAtlas.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace Game
{

namespace
{

using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

// Side k of a cell runs from corner k to corner k + 1, so the side before corner 0 of a hexagon is
// side 5.
std::int32_t PreviousCorner(std::int32_t i, const Cell& cell)
{
    return i == 0 ? cell.PointsCount() - 1 : i - 1;
}

// Enough for comparing distances, and it spares the square root.
float SquaredDistance(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

// Toggles the cell: a road becomes open ground and anything else becomes a road. Null and
// pentagons are ignored. With uvs4 given, the masks go into the caller's buffer and nothing is
// uploaded, though m_Roads and the connection states change all the same; otherwise the cached set
// is edited and uploaded.
void HexGridSphereWithSkirts::ChangeRoad(PointInfo* info, std::vector<glm::vec2>* uvs4, bool runtime)
{
    auto* cell = dynamic_cast<PointInfoSkirt*>(info);
    if (cell == nullptr || cell->PointsCount() != HexPointsCount)
        return;
    std::vector<glm::vec2>& target = uvs4 != nullptr ? *uvs4 : m_Surface.m_CachedUVs4;
    HexConnectionType state = HexConnectionType::Road;
    if (IsRoad(*cell))
    {
        // The set of roads changes before any retexturing, because ApplyRoadTextureToHex asks
        // IsRoad about this cell.
        m_Roads.erase(cell->m_MyKey);
        state = HexConnectionType::Open;
    }
    else
    {
        m_Roads.insert(cell->m_MyKey);
    }
    // The connection states have to be settled first, since the road piece of this cell is chosen
    // from them on the next line.
    ChangeMyNeighborsState(*cell, state, target);
    ApplyRoadTextureToHex(*cell, target);

    // The quads built at this cell's corners that lie along one of its sides toward a road cell.
    const auto maskSide = [&](std::int32_t start, std::int32_t side)
    {
        const PointInfoSkirt* across = cell->m_ConnectedHex[static_cast<std::size_t>(side)];
        // Only sides toward another road had their state changed. When the road has just been
        // removed the state is Open, so the plain mask is written if runtime is set, and otherwise
        // the quad keeps its mask.
        if (across != nullptr && IsRoad(*across))
            ApplyConnectionTexture(target, start,
                                   cell->m_ConnectionTypes[static_cast<std::size_t>(side)] == HexConnectionType::Road,
                                   runtime);
    };
    for (std::int32_t i = 0; i < HexPointsCount; ++i)
    {
        const HexNeighbours* nei = GetHexTiangle(cell->m_PointsKeys[static_cast<std::size_t>(i)]);
        // A flat field's border corner of two cells still has its left quad; one of a single cell has none.
        if (nei == nullptr || nei->m_List.size() < 2 || nei->m_List.size() > 3)
            continue;
        const PointInfoSkirt* a = nei->m_List[0].m_Point;
        const PointInfoSkirt* b = nei->m_List[1].m_Point;
        const PointInfoSkirt* c = nei->m_List.size() == 3 ? nei->m_List[2].m_Point : nullptr;
        // The left quad lies between the corner's first and second cells, the right one between
        // its first and third. If this cell is the first and the corner is its corner 0, the left
        // quad is on side 5 and the right one on side 0. A start of 0 means no quad was built from
        // this corner.
        if (nei->m_StartVertIndexLeft != 0 && (cell == a || cell == b))
            maskSide(nei->m_StartVertIndexLeft, cell == a ? PreviousCorner(i, *cell) : i);
        if (c != nullptr && nei->m_StartVertIndexRight != 0 && (cell == a || cell == c))
            maskSide(nei->m_StartVertIndexRight, cell == a ? i : PreviousCorner(i, *cell));
    }
    if (uvs4 == nullptr)
        UploadUVs(3);
}

// Changes the link at both ends, but only toward neighbours that are roads, and retextures those
// neighbours. The cell itself is left for the caller to retexture.
void HexGridSphereWithSkirts::ChangeMyNeighborsState(PointInfoSkirt& sk, HexConnectionType state,
                                                     std::vector<glm::vec2>& uvs4)
{
    for (std::size_t i = 0; i < sk.m_ConnectedHex.size(); ++i)
    {
        PointInfoSkirt* n = sk.m_ConnectedHex[i];
        if (n == nullptr || !IsRoad(*n))
            continue;
        sk.m_ConnectionTypes[i] = state;
        // The two cells number their sides independently, so the return link has to be searched
        // for: side 2 here may be side 5 over there.
        const auto back = std::find(n->m_ConnectedHex.begin(), n->m_ConnectedHex.end(), &sk);
        if (back != n->m_ConnectedHex.end())
            n->m_ConnectionTypes[static_cast<std::size_t>(back - n->m_ConnectedHex.begin())] = state;
        ApplyRoadTextureToHex(*n, uvs4);
    }
}

void HexGridSphereWithSkirts::ApplyRoadTextureToHex(const PointInfoSkirt& hex, std::vector<glm::vec2>& uvs4)
{
    // One bit per side that continues as a road: sides 0 and 3 give 1 + 8 = 9.
    unsigned sides = 0;
    for (std::size_t i = 0; i < hex.m_ConnectionTypes.size(); ++i)
        if (hex.m_ConnectionTypes[i] == HexConnectionType::Road)
            sides |= 1u << i;
    const RoadPiece piece =
        RoadPieces::Choose(sides, IsRoad(hex), hex.PointsCount(), [] { return Engine::Random::Range(0, 3); });
    // A solid piece means no road tile is drawn, and the top gets the mask of its ordinary ground
    // back.
    if (piece.solid)
        ApplySolidTexture(uvs4, hex, 0);
    else
        TerrainAtlas::ApplyRoadTile(piece.tx, piece.ty, uvs4, hex.m_StartVertIndex, hex.PointsCount(), piece.rotation,
                                    piece.mirror);
}

// Follows a road from key, away from lastKey, and appends the cells it passes; key itself is not
// appended. On a straight road 1-2-3-4, key 2 with lastKey 1 appends 3 and 4. It stops at a dead
// end, at a fork or when the road closes on itself.
void HexGridSphereWithSkirts::GetRoad(std::vector<std::int32_t>& road, std::int32_t key, std::int32_t lastKey) const
{
    const auto roadNeighbours = [this](const PointInfoSkirt& cell, std::int32_t except)
    {
        std::vector<const PointInfoSkirt*> found;
        for (const PointInfoSkirt* n : cell.m_ConnectedHex)
        {
            if (n == nullptr || n->m_MyKey == except || !IsRoad(*n))
                continue;
            found.push_back(n);
            // Two finds are enough to tell a dead end, a single way on and a fork apart.
            if (found.size() == 2)
                break;
        }
        return found;
    };
    const PointInfoSkirt* start = GetSkirtHex(key);
    if (start == nullptr)
        return;
    const auto candidates = roadNeighbours(*start, lastKey);
    if (candidates.empty())
        return;
    const PointInfoSkirt* first = candidates[0];
    // Where roads lie close together, a candidate may itself touch the cell we came from. The
    // other one is then taken, so that the walk leads away from lastKey.
    if (candidates.size() == 2 && IsRoad(lastKey))
    {
        const auto& links = first->m_ConnectedHex;
        const bool touchesLast = std::any_of(links.begin(), links.end(),
                                             [&](const PointInfoSkirt* n) { return n && n->m_MyKey == lastKey; });
        if (touchesLast)
            first = candidates[1];
    }
    // Keys that the caller already had in the list do not count as visited; only those appended by
    // this call do.
    const std::size_t startSize = road.size();
    const auto listed = [&](std::int32_t k) {
        return k == key ||
               std::find(road.begin() + static_cast<std::ptrdiff_t>(startSize), road.end(), k) != road.end();
    };
    road.push_back(first->m_MyKey);
    std::int32_t prev = key;
    const PointInfoSkirt* cur = first;
    for (;;)
    {
        const auto next = roadNeighbours(*cur, prev);
        // A fork ends the walk with the forking cell already listed. On a ring of six roads, key 1
        // with lastKey 6 appends 2 to 6 and stops when it meets 1 again.
        if (next.size() != 1 || listed(next[0]->m_MyKey))
            return;
        road.push_back(next[0]->m_MyKey);
        prev = cur->m_MyKey;
        cur = next[0];
    }
}

// On entry the list should hold just the starting key; on success the rest of the path is
// appended, ending with endPoint. The start and the cells between must be roads, while endPoint
// only has to exist. If no way is found the list stays as it was.
void HexGridSphereWithSkirts::FindPathBetweenPoints(std::vector<std::int32_t>& start, std::int32_t endPoint) const
{
    if (start.empty() || GetSkirtHex(endPoint) == nullptr)
        return;
    const std::int32_t s = start.front();
    // The search spreads out from the end, so each parent is one step nearer to it and the path
    // can be read off forwards. For roads 7-8-9 from 7 to 9 the parents are 8 for 7 and 9 for 8,
    // giving 7, 8, 9. The end is its own parent.
    std::unordered_map<std::int32_t, std::int32_t> parent{{endPoint, endPoint}};
    std::vector<std::int32_t> frontier{endPoint};
    std::vector<std::int32_t> next;
    while (!frontier.empty())
    {
        for (const std::int32_t key : frontier)
            for (const PointInfoSkirt* n : GetSkirtHex(key)->m_ConnectedHex)
                if (n != nullptr && IsRoad(*n) && parent.count(n->m_MyKey) == 0)
                {
                    next.push_back(n->m_MyKey);
                    parent.emplace(n->m_MyKey, key);
                }
        // Checked after each complete ring, so the first hit is a path with the fewest steps.
        if (parent.count(s) != 0)
        {
            do
                start.push_back(parent.at(start.back()));
            while (start.back() != endPoint);
            return;
        }
        frontier = std::move(next);
        next.clear();
    }
}

void HexGridSphereWithSkirts::AddPath(std::shared_ptr<std::vector<std::int32_t>> path)
{
    if (!path)
        throw std::invalid_argument("a stored path needs a key list");
    m_AllPaths.push_back({std::move(path)});
}

// Matches by address, not by content: an equal copy of a stored list removes nothing. If the store
// held the last owner, the list dies with the entry, and the caller must not use the reference
// afterwards.
void HexGridSphereWithSkirts::RemovePath(const std::vector<std::int32_t>& path)
{
    const auto it = std::find_if(m_AllPaths.begin(), m_AllPaths.end(),
                                 [&](const PathInfo& info) { return info.m_Path.get() == &path; });
    if (it != m_AllPaths.end())
        m_AllPaths.erase(it);
}

// Finds the nearest cell or, with searchEdges, the nearest of cells, corners and edges. An edge
// result points to the member m_EdgeNeighbours, which a later edge search overwrites. With no
// cells and no corners the result is null.
const HexGridSphere::BasePointInfo* HexGridSphereWithSkirts::GetClosestPoint(const glm::vec3& p, bool searchEdges)
{
    constexpr float FAR = std::numeric_limits<float>::max();
    // The real centres are kept without the planet's radius, so the point is brought to their
    // scale first.
    const glm::vec3 q = p / m_PlanetRadius;
    const BasePointInfo* candidate = nullptr;
    float d = FAR;
    if (searchEdges)
    {
        HexNeighbours* best = nullptr;
        HexNeighbours* second = nullptr;
        float bestD = FAR;
        float secondD = FAR;
        for (const std::int32_t key : m_CornerOrder)
        {
            HexNeighbours& corner = m_HexNeighbours.at(key);
            const float dc = SquaredDistance(corner.m_RealCenterPoint, q);
            // Keeps the two nearest corners in one pass; when a nearer one turns up, the former
            // best moves down to second.
            if (dc <= bestD)
            {
                second = best;
                secondD = bestD;
                best = &corner;
                bestD = dc;
            }
            else if (dc <= secondD)
            {
                second = &corner;
                secondD = dc;
            }
        }
        if (best != nullptr && second != nullptr)
        {
            // The edge is represented by the midpoint of the two nearest corners. With squared
            // distances of 0.04 and 0.09 to the corners and 0.02 to the midpoint, the edge
            // replaces the corner.
            const float dm = SquaredDistance((best->m_RealCenterPoint + second->m_RealCenterPoint) * 0.5f, q);
            if (dm <= bestD)
            {
                m_EdgeNeighbours.m_N1 = best;
                m_EdgeNeighbours.m_N2 = second;
                candidate = &m_EdgeNeighbours;
                d = dm;
            }
        }
        if (candidate == nullptr && best != nullptr)
        {
            candidate = best;
            d = bestD;
        }
    }
    // A cell wins a tie against an edge or corner. Without searchEdges, d still holds the largest
    // float here, so this is a plain search for the nearest cell.
    for (const PointInfo* cell : m_Hexes.InOrder())
    {
        const float dc = SquaredDistance(cell->m_RealCenterPoint, q);
        if (dc <= d)
        {
            candidate = cell;
            d = dc;
        }
    }
    return candidate;
}

// The overlays are the base coordinates moved by a fixed step to another tile, so the three
// grounds line up under the mask. The base set must therefore be current. Several tops can be
// masked with updateInstantly off and then sent together by UpdateAllMasks.
void HexGridSphereWithSkirts::ApplyNewMaskOnHex(PointInfoSkirt& point, std::int32_t tx, std::int32_t ty,
                                                GridType secondTexture, GridType thirdTexture, std::int32_t rotation,
                                                bool updateInstantly)
{
    const glm::vec2 o2 = TerrainAtlas::GetDistanceInTexture(point.m_GridType, secondTexture);
    const glm::vec2 o3 = TerrainAtlas::GetDistanceInTexture(point.m_GridType, thirdTexture);
    for (std::int32_t i = 0; i < point.PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(point.m_StartVertIndex + i);
        m_Surface.m_CachedUVs2[v] = m_Surface.m_CachedUVs[v] + o2;
        m_Surface.m_CachedUVs3[v] = m_Surface.m_CachedUVs[v] + o3;
    }
    TerrainAtlas::ApplyRoadTile(tx, ty, m_Surface.m_CachedUVs4, point.m_StartVertIndex, point.PointsCount(), rotation,
                                false);
    if (updateInstantly)
        UpdateAllMasks();
}

void HexGridSphereWithSkirts::RemoveMaskFromHex(std::int32_t key, std::int32_t rotation)
{
    PointInfoSkirt* cell = GetSkirtHex(key);
    if (cell == nullptr)
        return;
    // The base is laid again first, because the overlay below is derived from it and
    // ApplyNewMaskOnHexAsTexture may have put another ground there.
    ApplyTextureToHex(*cell, cell->m_GridType, m_Surface.m_CachedUVs, m_Surface.m_CachedVertices, false);
    const glm::vec2 step =
        TerrainAtlas::GetDistanceInTexture(cell->m_GridType, TerrainAtlas::GetAdditionalType(cell->m_GridType));
    for (std::int32_t i = 0; i < cell->PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(cell->m_StartVertIndex + i);
        m_Surface.m_CachedUVs2[v] = m_Surface.m_CachedUVs[v] + step;
    }
    ApplySolidTexture(m_Surface.m_CachedUVs4, *cell, rotation);
    UploadUVs(0);
    UploadUVs(1);
    UploadUVs(3);
    UploadPositions();
}

// Shows another ground without touching m_GridType, which is why RemoveMaskFromHex can bring the
// real one back. The solid mask is still chosen by the cell's own type.
void HexGridSphereWithSkirts::ApplyNewMaskOnHexAsTexture(std::int32_t key, GridType type)
{
    PointInfoSkirt* cell = GetSkirtHex(key);
    if (cell == nullptr)
        return;
    ApplySolidTexture(m_Surface.m_CachedUVs4, *cell, 0);
    ApplyTextureToHex(*cell, type, m_Surface.m_CachedUVs, m_Surface.m_CachedVertices, false);
    UploadUVs(0);
    UploadUVs(3);
    UploadPositions();
}

// The base set 0 is left out, since ApplyNewMaskOnHex does not change it.
void HexGridSphereWithSkirts::UpdateAllMasks()
{
    UploadUVs(1);
    UploadUVs(2);
    UploadUVs(3);
}

} // namespace Game
