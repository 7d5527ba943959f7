/*
 * Builds a simple single mesh for the sphere grid and lets one hexagon of it be moved afterwards.
 * CreateHexes gives each cell its own block of vertices, the centre followed by the corners, so
 * cells share no corner vertices and can rise or sink alone. Vertex 0 is kept at the origin as the
 * common foot of the walls. MoveVertices relies on this layout and needs the mesh to exist
 * already.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "planet/grid/HexGridSphere.h"
#include "planet/surface/SurfaceMesh.h"

#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

namespace Game
{

namespace
{

constexpr float RAISE = 0.1f;

// One picture per hexagon: its centre, then the six corners in build order.
constexpr glm::vec2 ONE_TEXTURE_UV[7] = {{0.5f, 1.0f - 0.25f * HexGridSphere::MS3},
                                         {0.0f, 1.0f - 0.25f * HexGridSphere::MS3},
                                         {0.25f, 1.0f},
                                         {0.75f, 1.0f},
                                         {1.0f, 1.0f - 0.25f * HexGridSphere::MS3},
                                         {0.75f, 1.0f - 0.5f * HexGridSphere::MS3},
                                         {0.25f, 1.0f - 0.5f * HexGridSphere::MS3}};
// The same hexagon inside one tile of the atlas, before the tile's offset.
constexpr glm::vec2 TILE_UV[7] = {{0.5f, 0.5f}, {0.5f, 0.0f},  {0.0f, 0.25f}, {0.0f, 0.75f},
                                  {0.5f, 1.0f}, {1.0f, 0.75f}, {1.0f, 0.25f}};

} // namespace

// Offset of a kind's tile in an atlas of four columns and three rows. For Mountain the tile centre
// lands at u = 0.5 * 0.25 + 0.5 = 0.625 and v = 0.5 / 3 + 0.6667 = 0.8333.
glm::vec2 HexGridSphere::GetTranslateForGrid(GridType type)
{
    switch (type)
    {
    case GridType::Grass:
        return {0.0f, 0.6666667f};
    case GridType::Mountain:
        return {0.5f, 0.6666667f};
    case GridType::Water:
        return {0.25f, 0.33333334f};
    default:
        return {0.0f, 0.0f};
    }
}

void HexGridSphere::PrintAllHexes() const
{
    std::int32_t index = 0;
    for (const PointInfo* cell : m_Hexes.InOrder())
        Engine::Log::Info("key {} > {}", index++, cell->m_MyKey);
}

void HexGridSphere::CreateHexes()
{
    const std::size_t count = m_Hexes.Size();
    // Seven vertices per cell plus the shared one at the origin. A cell with fewer corners leaves
    // spare entries at the end, which stay zero.
    std::vector<glm::vec3> vertices(count * 7 + 1, glm::vec3(0.0f));
    std::vector<glm::vec3> normals(vertices.size(), glm::vec3(0.0f));
    std::vector<glm::vec2> uvs(vertices.size(), glm::vec2(0.0f));
    // Room for 12 triangles per cell, six for the top and six for the walls. Entries that are not
    // filled stay 0 and form triangles without area.
    std::vector<std::uint32_t> indices(count * 36, 0);

    std::size_t poly = 0;
    const auto triangle = [&](std::int32_t a, std::int32_t b, std::int32_t c)
    {
        indices[poly++] = static_cast<std::uint32_t>(a);
        indices[poly++] = static_cast<std::uint32_t>(b);
        indices[poly++] = static_cast<std::uint32_t>(c);
    };

    std::int32_t d = 1;
    for (const PointInfo* cell : m_Hexes.InOrder())
    {
        const std::int32_t c = cell->PointsCount();
        glm::vec3 mean(0.0f);
        for (const glm::vec3& corner : cell->m_PointsAround)
            mean += corner;
        mean /= static_cast<float>(c);
        vertices[d] = mean;
        for (std::int32_t i = 0; i < c; ++i)
            vertices[d + 1 + i] = cell->m_PointsAround[i];
        for (std::int32_t i = 0; i <= c; ++i)
            normals[d + i] = cell->m_NormalPoint;

        // A fan around the centre: with six corners it gives (d, d+1, d+2) up to (d, d+5, d+6),
        // and the call after the loop closes the ring with (d, d+6, d+1).
        for (std::int32_t i = 0; i < c - 1; ++i)
            triangle(d, d + i + 1, d + i + 2);
        triangle(d, d + c, d + 1);

        GridType type = GridType::Grass;
        if (m_CreateDepth)
        {
            // Drawn once per cell and only with depth on: 0.1 gives a mountain, 0.9 water and 0.5
            // flat grass. Without depth every cell is grass.
            const float r = Engine::Random::Value();
            float offset = 0.0f;
            if (r < 0.2f)
            {
                type = GridType::Mountain;
                offset = RAISE;
            }
            else if (r > 0.8f)
            {
                type = GridType::Water;
                offset = -RAISE;
            }
            if (offset != 0.0f)
                for (std::int32_t i = 0; i <= c; ++i)
                    vertices[d + i] = SurfaceMesh::MovedOutward(vertices[d + i], offset);
            // Walls down to the centre close the gaps a raised or sunken top leaves.
            for (std::int32_t j = 0; j < c - 1; ++j)
                triangle(0, d + j + 2, d + j + 1);
            // Closes the ring of walls. Corners run opposite to the top's fan, so that the walls
            // face outward.
            triangle(0, d + 1, d + c);
        }

        // Both UV tables hold seven entries, so a cell with another corner count keeps zero
        // coordinates.
        if (c == HexPointsCount)
        {
            const glm::vec2 tile = GetTranslateForGrid(type);
            for (std::int32_t i = 0; i < 7; ++i)
                uvs[d + i] = m_OneTexture ? ONE_TEXTURE_UV[i]
                                          : glm::vec2(TILE_UV[i].x * 0.25f + tile.x, TILE_UV[i].y / 3.0f + tile.y);
        }
        // Steps over the centre and the corners: 7 for a hexagon, 6 for a cell with five corners.
        d += c + 1;
    }

    m_PlainMesh = std::make_shared<Engine::Mesh>("HexGridSphere");
    m_PlainMesh->SetPositions(std::move(vertices));
    m_PlainMesh->SetIndices(std::move(indices));
    m_PlainMesh->SetNormals(std::move(normals));
    m_PlainMesh->SetUVs(0, std::move(uvs));
    Engine::Log::Info("tris count = {}", m_PlainMesh->Indices().size() / 3);
}

// The index is that of a cell's centre vertex, and the six corners follow it. With 15 vertices, 8
// is the last index accepted, since 8 + 7 = 15. Normals are not recomputed.
void HexGridSphere::MoveVertices(std::int32_t ind, float diff)
{
    if (!m_PlainMesh || ind < 0 || ind + 7 > m_PlainMesh->VertexCount())
        throw std::out_of_range("plain mesh has no hexagon at vertex " + std::to_string(ind));
    std::vector<glm::vec3> vertices = m_PlainMesh->Positions();
    for (std::int32_t i = ind; i < ind + 7; ++i)
        vertices[i] = SurfaceMesh::MovedOutward(vertices[i], diff);
    m_PlainMesh->SetPositions(std::move(vertices));
}

} // namespace Game
