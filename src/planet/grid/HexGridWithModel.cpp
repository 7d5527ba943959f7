/*
 * Turns the bytes of a planet file into cell, corner, road and path records on a grid whose cells
 * and corners already exist. CreateMeshes fetches the resource and hands it to LoadPlanetFile,
 * which reads the fields strictly in file order through one PlanetFileReader. The vertex positions
 * serve only to derive centres and heights and are dropped afterwards. m_Loaded carries the
 * outcome to SendReadyRequest, so a failed load never reports ready.
 */
#include "planet/grid/HexGridWithModel.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "planet/grid/PlanetFileBytes.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Game
{

namespace
{

/// A first word above this is the vertex count of a file without version word.
constexpr std::int32_t UNVERSIONED_ABOVE = 100;

} // namespace

void HexGridWithModel::CreateMeshes()
{
    std::string error;
    const std::optional<std::string> bytes = Engine::Resources::Read(SceneName, &error);
    if (!bytes)
    {
        Engine::Log::Error("planet file {}: {}", SceneName, error);
        return;
    }
    Engine::Log::Warning("textAsset {}", SceneName);
    Engine::Log::Warning("textAsset {}", bytes->size());
    LoadPlanetFile(*bytes);
}

void HexGridWithModel::SendReadyRequest()
{
    if (m_Loaded)
        HexGridSphereWithSkirts::SendReadyRequest();
}

bool HexGridWithModel::LoadPlanetFile(std::string_view bytes)
{
    // Cleared first, so that every early exit below leaves the grid marked as not loaded.
    m_Loaded = false;
    try
    {
        PlanetFileReader in(bytes);
        const std::int32_t first = in.Int();
        // A first word of 4 is version 4 and the next word is the vertex count; a first word of
        // 5000 is itself the vertex count, of a version 0 file.
        const std::int32_t version = first > UNVERSIONED_ABOVE ? 0 : first;
        const std::int32_t vertexCount = first > UNVERSIONED_ABOVE ? first : in.Int();
        Engine::Log::Warning("vertsCount {} > {}", version, vertexCount);
        // A vertex takes 24 bytes, 12 of position and 12 of normal, so a file of 2400 bytes can
        // claim at most 100. Checking before the allocation keeps a damaged count from asking for
        // huge memory.
        if (vertexCount < 0 || static_cast<std::size_t>(vertexCount) > bytes.size() / 24)
            throw PlanetFileError("a vertex count of " + std::to_string(vertexCount) + " does not fit the file");
        std::vector<glm::vec3> positions(static_cast<std::size_t>(vertexCount));
        for (glm::vec3& p : positions)
        {
            p = in.Vec3();
            in.Skip(12); // the normal
        }
        in.Skip(static_cast<std::size_t>(in.Count(4)) * 4);

        const std::int32_t cells = in.Int();
        if (cells != static_cast<std::int32_t>(m_Hexes.Size()))
        {
            Engine::Log::Error("Wrong Hexes amount!! {} <> {}", cells, m_Hexes.Size());
            return false;
        }
        for (std::int32_t i = 0; i < cells; ++i)
        {
            const std::int32_t key = in.Int();
            const std::int32_t start = in.Int();
            const auto kind = static_cast<GridType>(in.Byte());
            PointInfoSkirt* cell = GetSkirtHex(key);
            if (!cell || start < 0 || static_cast<std::size_t>(start + cell->PointsCount()) > positions.size())
                throw PlanetFileError("cell record " + std::to_string(i) + " names no cell of the grid");
            cell->m_StartVertIndex = start;
            glm::vec3 centre(0.0f);
            for (std::int32_t k = 0; k < cell->PointsCount(); ++k)
                centre += positions[static_cast<std::size_t>(start + k)];
            cell->m_RealCenterPoint = centre / static_cast<float>(cell->PointsCount());
            // Round to the nearest step, so that sunken tops come back as low as they were.
            const float steps = (glm::length(positions[static_cast<std::size_t>(start)]) - 1.0f) / (m_Sphere_R * 0.5f);
            SaveNewHeight(*cell, static_cast<std::int32_t>(std::lround(steps)));
            cell->m_GridType = kind;
        }

        // A corner record is four words, hence 16 bytes. A differing count is only logged: the
        // loop follows the file's own count, which keeps the reader in place for the fields after
        // it.
        const std::int32_t corners = in.Count(16);
        if (corners != static_cast<std::int32_t>(m_CornerOrder.size()))
            Engine::Log::Error("Wrong Neighbors amount");
        for (std::int32_t i = 0; i < corners; ++i)
        {
            const std::int32_t key = in.Int();
            HexNeighbours* nei = GetHexTiangle(key);
            if (!nei)
                throw PlanetFileError("corner record " + std::to_string(i) + " names no corner of the grid");
            nei->m_StartVertIndex = in.Int();
            nei->m_StartVertIndexLeft = in.Int();
            nei->m_StartVertIndexRight = in.Int();
            // Index 0 means no quad was built on that side, so nothing is joined there.
            if (nei->m_StartVertIndexLeft != 0)
                LinkSide(*nei, true);
            if (nei->m_StartVertIndexRight != 0)
                LinkSide(*nei, false);
        }

        std::vector<std::int32_t> roads;
        const auto readRoads = [&]
        {
            const std::int32_t n = in.Count(4);
            for (std::int32_t i = 0; i < n; ++i)
                roads.push_back(in.Int());
        };
        // Layouts up to 4 store the roads before the house and mine keys, later ones after them.
        if (version <= 4)
            readRoads();
        m_MainHouse = in.Int();
        m_MainMine = in.Int();
        if (version >= 5)
            readRoads();
        // Roads are added only now because the cells' sides must be joined and the house key
        // known. Keys without a cell are passed over.
        for (const std::int32_t key : roads)
        {
            if (version >= 5 && key == m_MainHouse)
                continue;
            if (PointInfoSkirt* cell = GetSkirtHex(key))
                AddRoadWithoutMesh(*cell);
        }
        for (std::vector<std::int32_t>* list : {&m_AvailableCells, &m_CellsWithTrees})
        {
            const std::int32_t n = in.Count(4);
            for (std::int32_t i = 0; i < n; ++i)
                list->push_back(in.Int());
        }
        if (version >= 3)
        {
            const std::int32_t paths = in.Count(4);
            for (std::int32_t i = 0; i < paths; ++i)
            {
                auto path = std::make_shared<std::vector<std::int32_t>>();
                const std::int32_t n = in.Count(4);
                for (std::int32_t k = 0; k < n; ++k)
                    path->push_back(in.Int());
                AddPath(std::move(path));
            }
        }
        // Set last, so a failed load keeps the previous value, -1 at first.
        m_LoadedVersion = version;
    }
    catch (const PlanetFileError& e)
    {
        // Records filled before the throw keep their new values.
        Engine::Log::Error("planet file {}: {}", SceneName, e.what());
        return false;
    }
    m_Loaded = true;
    return true;
}

} // namespace Game
