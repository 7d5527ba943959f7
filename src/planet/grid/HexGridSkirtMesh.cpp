// The planet's one mesh: laying the faces into the buffers, the normals, the uploads and the real centres.

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "planet/grid/HexGridSphereWithSkirts.h"

#include <algorithm>

namespace Game
{

namespace
{

using Cell = HexGridSphereWithSkirts::PointInfoSkirt;

const glm::vec3& Top(const Cell& cell, std::int32_t corner)
{
    return cell.m_PointsAround[static_cast<std::size_t>(corner)];
}

} // namespace

// Three passes share the running cursors s (next vertex) and p (next index): first the tops, then
// the corner triangles, then the side quads. Later passes read what earlier ones wrote, such as
// each cell's m_StartVertIndex and band directions, so their order matters.
void HexGridSphereWithSkirts::CreateMeshes()
{
    // Exact sizes for the closed sphere: every cell's top, a triangle per corner and a quad per side.
    std::size_t topVertices = 0;
    std::size_t topIndices = 0;
    for (const PointInfo* cell : m_Hexes.InOrder())
    {
        // A top of n corners is cut into n - 2 triangles: a hexagon takes 6 vertices and 12
        // indices, a pentagon 5 and 9.
        topVertices += static_cast<std::size_t>(cell->PointsCount());
        topIndices += 3 * static_cast<std::size_t>(cell->PointsCount() - 2);
    }
    const std::size_t corners = m_CornerOrder.size();
    // On a closed sphere each side is shared by two cells, so it is counted twice in topVertices.
    // With 12 pentagons and 20 hexagons that is 180 top vertices and 90 sides. An open field has
    // fewer quads than this, and Trim cuts the surplus.
    const std::size_t sides = topVertices / 2;
    m_Surface.Allocate(topVertices + 3 * corners + 4 * sides, topIndices + 3 * corners + 6 * sides);
    auto& verts = m_Surface.m_CachedVertices;

    std::int32_t s = 0;
    std::int32_t p = 0;
    for (PointInfo* base : m_Hexes.InOrder())
    {
        auto& cell = static_cast<PointInfoSkirt&>(*base);
        const std::int32_t n = cell.PointsCount();
        // Everything that later edits this top finds its vertices through this index, and
        // ApplySolidTexture also uses it as its random seed, so it is set before any texturing.
        cell.m_StartVertIndex = s;
        for (std::int32_t i = 0; i < n; ++i)
            m_Surface.AddVertex(s + i, Top(cell, i));
        // Corners 0 to 4 are covered by these three triangles, which is a whole pentagon; a
        // hexagon needs one more for corner 5.
        m_Surface.AddPolygon(p, s + 1, s + 3, s);
        m_Surface.AddPolygon(p, s + 2, s + 3, s + 1);
        m_Surface.AddPolygon(p, s + 3, s + 4, s);
        if (n == HexPointsCount)
            m_Surface.AddPolygon(p, s + 4, s + 5, s);
        // The type has to be in place before ApplySolidTexture, which picks the variation by it.
        cell.m_GridType = GridType::Grass;
        // The build-time tiles of Grass, DarkGrass and Sand; the landscape moves the first set to the real kind.
        ApplyTextureToHex(cell, 0, 2, m_Surface.m_CachedUVs, verts, true);
        ApplyTextureToHex(cell, 1, 2, m_Surface.m_CachedUVs2, verts, true);
        // The band directions do not depend on the tile, so the values from the calls above still
        // hold and are not worked out again.
        ApplyTextureToHex(cell, 0, 1, m_Surface.m_CachedUVs3, verts, false);
        ApplySolidTexture(m_Surface.m_CachedUVs4, cell, 0);
        s += n;
    }

    // The band's coordinates continue the tops', so every top is textured before the first triangle.
    for (const std::int32_t key : m_CornerOrder)
    {
        HexNeighbours& nei = m_HexNeighbours.at(key);
        // A border corner of an open field has fewer than three cells and gets no triangle.
        if (nei.m_List.size() < 3)
            continue;
        nei.m_StartVertIndex = s;
        for (std::int32_t j = 0; j < 3; ++j)
        {
            const NeighbourInfo& entry = nei.m_List[static_cast<std::size_t>(j)];
            m_Surface.AddVertex(s + j, Top(*entry.m_Point, entry.m_PointIndex));
            m_Surface.AddOneIndex(p, s + j);
        }
        // The rotation chosen for the mask is handed on, so that the three terrain sets are
        // assigned to the cells in the same arrangement.
        const std::int32_t rotation = ApplyConnectionTriangle(m_Surface.m_CachedUVs4, s, *nei.m_List[0].m_Point,
                                                              *nei.m_List[1].m_Point, *nei.m_List[2].m_Point);
        UpdateSkirtTriangle(s, nei, rotation);
        s += 3;
    }

    // Quads come after the tops, so a quad's start index is above 0. ChangeRoad and
    // UpdateCornerFaces rely on this when they read 0 as "no quad built from this corner".
    for (const std::int32_t key : m_CornerOrder)
    {
        HexNeighbours& nei = m_HexNeighbours.at(key);
        for (const bool left : {true, false})
        {
            const std::optional<Quad> quad = QuadAt(nei, left);
            if (!quad)
                continue;
            // A side is offered by each corner whose first cell runs along it; the first offer builds the quad.
            const std::int32_t farKey = quad->first->m_PointsKeys[static_cast<std::size_t>(quad->firstOther)];
            // The far corner is recorded even if the quad turns out to exist already. Corner A
            // offers the side to B, finds no A in B's list and builds it; when B later offers the
            // same side, it finds itself in A's list and skips it.
            nei.m_ConnectedPoints.push_back(farKey);
            const HexNeighbours* far = GetHexTiangle(farKey);
            if (far != nullptr && std::find(far->m_ConnectedPoints.begin(), far->m_ConnectedPoints.end(), key) !=
                                      far->m_ConnectedPoints.end())
                continue;
            (left ? nei.m_StartVertIndexLeft : nei.m_StartVertIndexRight) = s;
            m_Surface.AddVertex(s, Top(*quad->first, quad->firstCorner));
            m_Surface.AddVertex(s + 1, Top(*quad->second, quad->secondCorner));
            m_Surface.AddVertex(s + 2, Top(*quad->first, quad->firstOther));
            m_Surface.AddVertex(s + 3, Top(*quad->second, quad->secondOther));
            // The right quad is the mirror image of the left one, so its triangles list their
            // vertices in the opposite direction to keep both facing the same way.
            if (left)
            {
                m_Surface.AddPolygon(p, s + 2, s + 1, s);
                m_Surface.AddPolygon(p, s + 2, s + 3, s + 1);
            }
            else
            {
                m_Surface.AddPolygon(p, s, s + 1, s + 2);
                m_Surface.AddPolygon(p, s + 1, s + 3, s + 2);
            }
            const bool inverse = ApplyConnectionTexture(m_Surface.m_CachedUVs4, s, *quad->first, *quad->second);
            (left ? UpdateSkirtLeft(s, nei, inverse) : UpdateSkirtRight(s, nei, inverse));
            LinkSide(nei, left);
            s += 4;
        }
    }

    // The buffers were sized for a closed sphere; the cursors now hold the counts really used.
    m_Surface.Trim(static_cast<std::size_t>(s), static_cast<std::size_t>(p));
    if (!m_MyMesh)
        m_MyMesh = std::make_shared<Engine::Mesh>("Planet");
    ApplyMeshData();
}

// Sends everything after a rebuild. The normals are worked out from the cached buffers first, so
// those must be complete by now.
void HexGridSphereWithSkirts::ApplyMeshData()
{
    m_Surface.CalculateAllNormals();
    ApplyVertexData();
    UploadIndices();
    UploadNormals();
}

void HexGridSphereWithSkirts::ApplyVertexData()
{
    UploadPositions();
    for (int set = 0; set < SurfaceMesh::UV_SETS; ++set)
        UploadUVs(set);
}

// Does nothing until CreateMeshes has made the mesh, so the cached buffers may be edited before
// that. The other uploads behave the same way.
void HexGridSphereWithSkirts::UploadPositions()
{
    if (m_MyMesh)
        m_MyMesh->SetPositions(m_Surface.m_CachedVertices);
}

void HexGridSphereWithSkirts::UploadNormals()
{
    if (m_MyMesh)
        m_MyMesh->SetNormals(m_Surface.m_CachedNormals);
}

// Sets count from 0 here while the buffer names count from 1: a caller that changed m_CachedUVs4
// passes 3.
void HexGridSphereWithSkirts::UploadUVs(int set)
{
    if (m_MyMesh)
        m_MyMesh->SetUVs(set, m_Surface.UVs(set));
}

void HexGridSphereWithSkirts::UploadIndices()
{
    if (m_MyMesh)
        m_MyMesh->SetIndices(m_Surface.m_CachedIndices);
}

void HexGridSphereWithSkirts::RecalculateNormals()
{
    m_Surface.CalculateAllNormals();
    UploadNormals();
}

// Refreshes just the vertex groups at this cell's corners, found by the key of each corner's
// position in m_PointsAround. Nothing is uploaded, so the caller follows with UploadNormals; a
// corner without a group is logged and passed over.
void HexGridSphereWithSkirts::CalculateNormals(const PointInfoSkirt& sk)
{
    for (std::size_t i = 0; i < sk.m_PointsAround.size(); ++i)
    {
        const std::int32_t key = GetKeyForVector(sk.m_PointsAround[i]);
        if (const SurfaceMesh::VertexGroup* group = m_Surface.FindGroup(key))
            m_Surface.CalculateGroupNormal(*group);
        else
            Engine::Log::Warning("No same keys {} <> {}", key, i);
    }
}

// Averages the top's current cached vertices, so it follows a moved top. With updateTriangles set,
// an index of -1 refreshes all corners around the cell, and another index just that one.
void HexGridSphereWithSkirts::UpdateRealCenterPoint(PointInfoSkirt& hex, bool updateTriangles, std::int32_t index)
{
    const auto& verts = m_Surface.m_CachedVertices;
    const std::int32_t n = hex.PointsCount();
    glm::vec3 sum(0.0f);
    for (std::int32_t i = 0; i < n; ++i)
        sum += verts[static_cast<std::size_t>(hex.m_StartVertIndex + i)];
    hex.m_RealCenterPoint = sum / static_cast<float>(n);
    if (!updateTriangles)
        return;
    if (index == -1)
        for (std::int32_t i = 0; i < n; ++i)
            UpdateTriangleAtIndex(hex, i);
    else
        UpdateTriangleAtIndex(hex, index);
}

// An index out of range, or a corner that has no entry, is ignored.
void HexGridSphereWithSkirts::UpdateTriangleAtIndex(PointInfoSkirt& hex, std::int32_t index)
{
    if (index < 0 || index >= static_cast<std::int32_t>(hex.m_PointsKeys.size()))
        return;
    if (HexNeighbours* nei = GetHexTiangle(hex.m_PointsKeys[static_cast<std::size_t>(index)]))
        UpdateTriangle(*nei);
}

// The corner's centre is the mean of the top corners that meet there, read from the cells' own
// vertices and not from the triangle's, so it also works for a border corner with one or two
// cells.
void HexGridSphereWithSkirts::UpdateTriangle(HexNeighbours& nei)
{
    if (nei.m_List.empty())
        return;
    const auto& verts = m_Surface.m_CachedVertices;
    glm::vec3 sum(0.0f);
    for (const NeighbourInfo& entry : nei.m_List)
        sum += verts[static_cast<std::size_t>(entry.m_Point->m_StartVertIndex + entry.m_PointIndex)];
    nei.m_RealCenterPoint = sum / static_cast<float>(nei.m_List.size());
    // Passing false ends the recursion here: the cells renew their centres without coming back to
    // their corners.
    for (const NeighbourInfo& entry : nei.m_List)
        UpdateRealCenterPoint(*entry.m_Point, false, -1);
}

} // namespace Game
