/*
 * Rebuilds a flat field from a binary scene file in two stages that share one open reader.
 * CreateFlatHexes opens the file, reads the version and the cell keys and adds the lattice cells
 * they name; CreateMeshes must come later and goes on from where the reader stopped. If the stored
 * vertex total fits the field, records are filled straight from the file; otherwise CreateMeshes2
 * has the base class build a mesh and lays the stored heights, kinds and roads over it. Both
 * routes end in ReadLists, and m_Loaded is set only after a complete read.
 */
#include "planet/grid/HexGridFlatModel.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/util/EnumHelper.h"
#include "planet/grid/PlanetFileBytes.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace Game
{

namespace
{

// A stored vertex total equal to this times the cell count selects the records-only route: 10
// cells expect 240 vertices.
constexpr std::size_t VERTICES_PER_CELL = 24;

} // namespace

// Half extents of the lattice that CreateFlatHexes scans: rows -6 to 6 and columns -15 to 15 give
// 13 * 31 = 403 candidate positions.
HexGridFlatModel::HexGridFlatModel()
{
    HorSize = 15;
    VertSize = 6;
}

HexGridFlatModel::~HexGridFlatModel() = default;

bool HexGridFlatModel::OpenFileForReading()
{
    // The default is filled in only when no path is set, so a path chosen by the caller is kept.
    if (m_ScenePath.empty())
        m_ScenePath = PrefabManager::GetPathForFile("Scene_Test.txt");
    std::string error;
    std::optional<std::string> bytes = Engine::Files::Read(m_ScenePath, &error);
    // Cleared before the result is checked, so a failed read leaves no keys of an earlier scene
    // and a second read does not append to them.
    m_AllZone.clear();
    if (!bytes)
    {
        Engine::Log::Error("scene file {}: {}", m_ScenePath.string(), error);
        return false;
    }
    m_Bytes = std::move(*bytes);
    br = std::make_unique<PlanetFileReader>(m_Bytes);
    try
    {
        version = br->Int();
        const std::int32_t zone = br->Count(4);
        for (std::int32_t i = 0; i < zone; ++i)
            m_AllZone.push_back(br->Int());
        Engine::Log::Warning("c = {} version = {}", zone, version);
    }
    catch (const PlanetFileError& e)
    {
        Engine::Log::Error("scene file {}: {}", m_ScenePath.string(), e.what());
        CloseFile();
        return false;
    }
    // On success the reader stays open just behind the key list, which is where CreateMeshes
    // expects it.
    return true;
}

// The reader was built over m_Bytes, so it goes first. Its null pointer is also what makes
// CreateMeshes return at once after a refused file.
void HexGridFlatModel::CloseFile()
{
    br.reset();
    m_Bytes.clear();
}

void HexGridFlatModel::CreateFlatHexes()
{
    if (OpenFileForReading())
    {
        // The wanted keys move to a local copy and the member starts empty, so the lookup below
        // works on a list that stays fixed while cells are added.
        const std::vector<std::int32_t> zone = m_AllZone;
        m_AllZone.clear();
        // The lattice is walked, not the file, so cells are added in row and column order. A key
        // listed twice still adds one cell, and a key that matches no lattice position adds none.
        for (std::int32_t row = -VertSize; row <= VertSize; ++row)
            for (std::int32_t column = -HorSize; column <= HorSize; ++column)
            {
                const glm::vec3 centre = LatticeCentre(row, column);
                if (std::find(zone.begin(), zone.end(), GetKeyForVector(centre)) != zone.end())
                    AddLatticeCell(centre);
            }
    }
    // Runs for a refused file too, in which case no cell has been added here.
    FinishLattice();
}

void HexGridFlatModel::ChangeRoad(PointInfo* info, std::vector<glm::vec2>* uvs4, bool runtime)
{
    HexGridFlat::ChangeRoad(info, uvs4, runtime);
}

// Holds the request back until one of the two loading routes has read its file to the end.
void HexGridFlatModel::SendReadyRequest()
{
    if (m_Loaded)
        HexGridFlat::SendReadyRequest();
}

// Consumes the count in either case. On false the callers close the file and return, so m_Loaded
// stays unset.
bool HexGridFlatModel::ReadCellCount()
{
    const std::int32_t cells = br->Int();
    if (cells == static_cast<std::int32_t>(m_Hexes.Size()))
        return true;
    Engine::Log::Error("Wrong Hexes amount!! {} <> {}", cells, m_Hexes.Size());
    return false;
}

// The reader must stand right behind the corner records, and the reads follow the file's order.
// The lists are appended to, not cleared.
void HexGridFlatModel::ReadLists(bool withMesh)
{
    m_MainHouse = br->Int();
    m_MainMine = br->Int();
    const std::int32_t roads = br->Count(4);
    // The key is read inside the condition, so a road that names no cell is skipped but still
    // consumed, and the next read stays aligned.
    for (std::int32_t i = 0; i < roads; ++i)
        if (PointInfoSkirt* cell = GetSkirtHex(br->Int()))
        {
            // Without mesh arrays a road has nothing to texture: it joins the road set and sets its sides.
            if (withMesh)
                ChangeRoad(cell, nullptr, true);
            else
                AddRoadWithoutMesh(*cell);
        }
    for (std::vector<std::int32_t>* list : {&m_AvailableCells, &m_CellsWithTrees})
    {
        const std::int32_t n = br->Count(4);
        for (std::int32_t i = 0; i < n; ++i)
            list->push_back(br->Int());
    }
    const std::int32_t paths = br->Count(4);
    for (std::int32_t i = 0; i < paths; ++i)
    {
        auto path = std::make_shared<std::vector<std::int32_t>>();
        const std::int32_t n = br->Count(4);
        for (std::int32_t k = 0; k < n; ++k)
            path->push_back(br->Int());
        AddPath(std::move(path));
    }
    const std::int32_t houses = br->Count(8);
    for (std::int32_t i = 0; i < houses; ++i)
    {
        const std::int32_t key = br->Int();
        const std::int32_t tag = br->Int();
        // The building type is stored by name, after the key and the tag. A repeated key keeps its
        // last entry.
        m_AllHouses[key] = {tag, Utils::EnumHelper::ParseEnum<BuildingType>(br->String())};
    }
    // Special points are read from version 4 on; with version 3 reading ends at the houses and
    // m_AllPoints is left as it is.
    if (version >= 4)
    {
        const std::int32_t points = br->Count(8);
        for (std::int32_t i = 0; i < points; ++i)
        {
            const std::int32_t key = br->Int();
            const std::int32_t level = br->Int();
            m_AllPoints[key] = {level, Utils::EnumHelper::ParseEnum<SpecialPointType>(br->String())};
        }
    }
}

void HexGridFlatModel::CreateMeshes()
{
    if (!br)
        return;
    try
    {
        const std::int32_t vertsCount = br->Int();
        const std::size_t expected = VERTICES_PER_CELL * m_Hexes.Size();
        // The sign is tested first, as a negative count would turn into a huge unsigned number in
        // the cast.
        if (vertsCount < 0 || static_cast<std::size_t>(vertsCount) != expected)
        {
            Engine::Log::Warning("vertices {} == {}", vertsCount, expected);
            CreateMeshes2(vertsCount);
            return;
        }
        std::vector<glm::vec3> positions(static_cast<std::size_t>(vertsCount));
        for (glm::vec3& p : positions)
        {
            // A stored vertex takes 24 bytes. Only the position is kept, to average the cell
            // centres below; the other 12 bytes are passed over.
            p = br->Vec3();
            br->Skip(12);
        }
        br->Skip(static_cast<std::size_t>(br->Count(4)) * 4);
        if (!ReadCellCount())
        {
            CloseFile();
            return;
        }
        for (std::size_t i = 0; i < m_Hexes.Size(); ++i)
        {
            const std::int32_t key = br->Int();
            const std::int32_t start = br->Int();
            const auto kind = static_cast<GridType>(br->Byte());
            const std::int32_t height = br->Int();
            PointInfoSkirt* cell = GetSkirtHex(key);
            // Checked before the positions are indexed: with 240 vertices, a cell of six points
            // may start at 234 at the latest, since 234 + 6 = 240.
            if (!cell || start < 0 || static_cast<std::size_t>(start + cell->PointsCount()) > positions.size())
                throw PlanetFileError("cell record " + std::to_string(i) + " names no cell of the field");
            cell->m_StartVertIndex = start;
            glm::vec3 centre(0.0f);
            for (std::int32_t k = 0; k < cell->PointsCount(); ++k)
                centre += positions[static_cast<std::size_t>(start + k)];
            // The mean of the cell's stored points, so the centre already lies at the height the
            // file gives them.
            cell->m_RealCenterPoint = centre / static_cast<float>(cell->PointsCount());
            cell->m_GridType = kind;
            cell->m_HexHeight = height;
        }
        const std::int32_t corners = br->Count(16);
        // A differing count is only logged. The loop follows the file's count, and a record whose
        // key is unknown ends the load.
        if (corners != static_cast<std::int32_t>(m_CornerOrder.size()))
            Engine::Log::Error("Wrong Neighbors amount");
        for (std::int32_t i = 0; i < corners; ++i)
        {
            HexNeighbours* nei = GetHexTiangle(br->Int());
            if (!nei)
                throw PlanetFileError("corner record " + std::to_string(i) + " names no corner of the field");
            nei->m_StartVertIndex = br->Int();
            nei->m_StartVertIndexLeft = br->Int();
            nei->m_StartVertIndexRight = br->Int();
            // A start index of 0 is taken as no side, so only other values are linked.
            if (nei->m_StartVertIndexLeft != 0)
                LinkSide(*nei, true);
            if (nei->m_StartVertIndexRight != 0)
                LinkSide(*nei, false);
        }
        ReadLists(false);
    }
    catch (const PlanetFileError& e)
    {
        Engine::Log::Error("scene file {}: {}", m_ScenePath.string(), e.what());
        CloseFile();
        return;
    }
    CloseFile();
    // Reached only when every record was read; the early returns above leave both flags untouched.
    m_ObjectActive = false;
    m_Loaded = true;
}

// The caller has already consumed the vertex count, so the reader stands at the first vertex. The
// base mesh is built before anything is read, because the heights, kinds and roads below are
// applied to it.
void HexGridFlatModel::CreateMeshes2(std::int32_t vertsCount)
{
    Engine::Log::Warning("CreateMeshes2 = {}", vertsCount);
    HexGridFlat::CreateMeshes();
    try
    {
        if (vertsCount < 0)
            throw PlanetFileError("a vertex count of " + std::to_string(vertsCount));
        // The stored vertices, 24 bytes each, and the int list behind them are passed over, as
        // this route uses its own mesh.
        br->Skip(static_cast<std::size_t>(vertsCount) * 24);
        br->Skip(static_cast<std::size_t>(br->Count(4)) * 4);
        if (!ReadCellCount())
        {
            CloseFile();
            return;
        }
        for (std::size_t i = 0; i < m_Hexes.Size(); ++i)
        {
            PointInfoSkirt* cell = GetSkirtHex(br->Int());
            br->Int(); // the first top vertex of the stored mesh
            const auto kind = static_cast<GridType>(br->Byte());
            const std::int32_t height = br->Int();
            if (!cell)
                throw PlanetFileError("cell record " + std::to_string(i) + " names no cell of the field");
            // The stored height itself, so that a height of 1 or -1 moves the cell too.
            if (height != 0)
                SetHeight(cell, height, true, false);
            // The kind comes after the height, because a height change may pick a kind itself, and
            // the stored one has to win.
            if (kind != cell->m_GridType)
                ChangeTexture(cell, kind);
        }
        const std::int32_t corners = br->Count(16);
        if (corners != static_cast<std::int32_t>(m_CornerOrder.size()))
            Engine::Log::Error("Wrong Neighbors amount {} : {}", corners, m_CornerOrder.size());
        // Four ints per corner hold vertex starts of the stored mesh, which mean nothing in the
        // mesh built here.
        br->Skip(static_cast<std::size_t>(corners) * 16);
        ReadLists(true);
    }
    catch (const PlanetFileError& e)
    {
        Engine::Log::Error("scene file {}: {}", m_ScenePath.string(), e.what());
        CloseFile();
        return;
    }
    CloseFile();
    m_Loaded = true;
}

} // namespace Game
