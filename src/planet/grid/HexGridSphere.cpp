/*
 * Subdivides an icosahedron into triangles and gathers their midpoints as the corners of pentagon
 * and hexagon cells, one cell for each triangle vertex. Build runs its stages in a fixed order:
 * cells are generated, corner sums become centres, corners are sorted, CreateHexes works on the
 * result, and the ready callbacks fire last. An integer key packed from the truncated vertex finds
 * a cell again, so the lists of marked cells hold keys, not pointers. Sorted key lists are shared
 * by all grids of one depth, while cells and marks belong to a single grid.
 */
#include "planet/grid/HexGridSphere.h"

#include "planet/grid/CyclicExchangeSort.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <stdexcept>
#include <string>

namespace Game
{

namespace
{

// Cell keys store each axis to 0.01; the nudge lifts a value a hair below a whole step onto it.
std::int32_t KeyGroup(float value)
{
    // Truncation toward zero keeps the groups symmetric: 0.5257 gives 52 and -0.5257 gives -52, so
    // the axes of a unit vector stay within -100 to 100.
    const float scaled = value * static_cast<float>(HexGridSphere::Precision);
    const float nudged = scaled >= 0.0f ? scaled + 0.001f : scaled - 0.001f;
    return static_cast<std::int32_t>(nudged);
}

// Undoes the borrow that a negative axis leaves in a packed key: a remainder of 948 becomes -52,
// and -948 becomes 52.
std::int32_t CorrectGroup(std::int32_t group)
{
    if (group >= 101)
        return group - HexGridSphere::Period;
    if (group <= -101)
        return group + HexGridSphere::Period;
    return group;
}

// Adds an absent key or removes a present one, and returns whether it is now in the list.
bool Toggle(std::vector<std::int32_t>& list, std::int32_t key)
{
    const auto it = std::find(list.begin(), list.end(), key);
    if (it != list.end())
    {
        list.erase(it);
        return false;
    }
    list.push_back(key);
    return true;
}

} // namespace

HexGridSphere::PointInfo* HexGridSphere::CellMap::Find(std::int32_t key) const
{
    const auto it = m_ByKey.find(key);
    return it == m_ByKey.end() ? nullptr : it->second;
}

// Takes ownership; the returned reference survives growth of the vectors because the cell itself
// lives on the heap. The key must be new: emplace keeps an existing entry, yet the cell would
// still join the order.
HexGridSphere::PointInfo& HexGridSphere::CellMap::Insert(std::int32_t key, std::unique_ptr<PointInfo> cell)
{
    PointInfo* raw = cell.get();
    m_Owned.push_back(std::move(cell));
    m_Order.push_back(raw);
    m_ByKey.emplace(key, raw);
    return *raw;
}

// Destroys the cells, so pointers handed out earlier dangle; BuildCells does this on each rebuild.
void HexGridSphere::CellMap::Clear()
{
    m_ByKey.clear();
    m_Order.clear();
    m_Owned.clear();
}

void FireOnce(std::vector<std::function<void()>>& callbacks)
{
    // Moving the list out first lets a callback register another without disturbing the loop; the
    // newcomer waits for the next firing.
    auto fired = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : fired)
        if (callback)
            callback();
}

HexGridSphere::HexGridSphere() = default;

std::map<std::int32_t, std::vector<std::int32_t>>& HexGridSphere::SortedListsOfKeys()
{
    static std::map<std::int32_t, std::vector<std::int32_t>> lists;
    return lists;
}

// Packs the groups in steps of 1000: (0.8507, -0.5257, 0) has groups 85, -52 and 0, giving (85 *
// 1000 - 52) * 1000 + 0 = 84948000.
std::int32_t HexGridSphere::GetKeyForVector(const glm::vec3& point)
{
    // Unsigned arithmetic keeps the wrap of the 32-bit key defined.
    const auto x = static_cast<std::uint32_t>(KeyGroup(point.x));
    const auto y = static_cast<std::uint32_t>(KeyGroup(point.y));
    const auto z = static_cast<std::uint32_t>(KeyGroup(point.z));
    const auto period = static_cast<std::uint32_t>(Period);
    return static_cast<std::int32_t>((x * period + y) * period + z);
}

// Unpacks from the lowest group up, subtracting each signed group before dividing: 84948000 gives
// z = 0, then 84948 % 1000 = 948, so y = -52, and (84948 + 52) / 1000 = 85. The result is the
// truncated point (0.85, -0.52, 0), not the exact vertex.
glm::vec3 HexGridSphere::GetVectorFromKey(std::int32_t key)
{
    const std::int32_t z = CorrectGroup(key % Period);
    const std::int32_t t = (key - z) / Period;
    const std::int32_t y = CorrectGroup(t % Period);
    const std::int32_t x = CorrectGroup((t - y) / Period);
    const auto precision = static_cast<float>(Precision);
    return glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) / precision;
}

const std::vector<std::int32_t>& HexGridSphere::GetSortedKeys(std::int32_t depth)
{
    const auto& lists = SortedListsOfKeys();
    const auto it = lists.find(depth);
    if (it == lists.end())
        throw std::logic_error("no planet of depth " + std::to_string(depth) + " has been built");
    return it->second;
}

bool HexGridSphere::isGridAllowed(GridType gtype)
{
    return gtype != GridType::Sand && gtype != GridType::Mountain2;
}

float HexGridSphere::GetHeightForGrid(GridType type)
{
    switch (type)
    {
    case GridType::Mountain:
        return 0.1f;
    case GridType::Water:
        return -0.1f;
    default:
        return 0.0f;
    }
}

glm::vec3 HexGridSphere::Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

void HexGridSphere::BuildCells()
{
    if (m_Depth < 0 || m_Depth > MaxDepth)
        throw std::invalid_argument("planet depth " + std::to_string(m_Depth) + " lies outside 0 to 5");
    // Without this a rebuild would add its corners to the old cells. The depth check comes first,
    // so a bad depth leaves existing cells in place.
    m_Hexes.Clear();
    GenerateCells();
    auto& lists = SortedListsOfKeys();
    // The keys depend on the depth alone, so the first grid of a depth fills the list for later
    // ones: 42 keys at depth 1, 10242 at depth 5.
    if (lists.find(m_Depth) == lists.end())
    {
        std::vector<std::int32_t> keys;
        keys.reserve(m_Hexes.Size());
        for (const PointInfo* cell : m_Hexes.InOrder())
            keys.push_back(cell->m_MyKey);
        std::sort(keys.begin(), keys.end());
        lists.emplace(m_Depth, std::move(keys));
    }
    CalculateRealCenters();
    SortCorners();
}

void HexGridSphere::Build()
{
    BuildCells();
    CreateHexes();
    SendReadyRequest();
}

void HexGridSphere::OnFirstActive()
{
    if (m_Activated)
        return;
    // Set before the build, so a callback that calls this again during Build returns at once.
    m_Activated = true;
    Build();
}

void HexGridSphere::GenerateCells()
{
    // s * s + t * t = 1, so the vertices lie on the unit sphere and the pair also serves as sine
    // and cosine of the turn below.
    constexpr float s = 0.5257311f;
    constexpr float t = 0.8506508f;
    glm::vec3 vertices[12] = {{-s, 0, t}, {s, 0, t},   {-s, 0, -t}, {s, 0, -t}, {0, t, s},  {0, t, -s},
                              {0, -t, s}, {0, -t, -s}, {t, s, 0},   {-t, s, 0}, {t, -s, 0}, {-t, -s, 0}};
    // A turn about the vertical axis that puts a pentagon's edge, not a vertex, in front.
    for (glm::vec3& v : vertices)
        v = glm::vec3(t * v.x - s * v.z, v.y, s * v.x + t * v.z);
    static constexpr int FACES[20][3] = {{0, 4, 1},  {0, 9, 4},  {9, 5, 4},  {4, 5, 8},  {4, 8, 1},
                                         {8, 10, 1}, {8, 3, 10}, {5, 3, 8},  {5, 2, 3},  {2, 7, 3},
                                         {7, 10, 3}, {7, 6, 10}, {7, 11, 6}, {11, 0, 6}, {0, 1, 6},
                                         {6, 1, 10}, {9, 0, 11}, {9, 11, 2}, {9, 2, 5},  {7, 2, 11}};
    for (const auto& face : FACES)
        Subdivide(vertices[face[0]], vertices[face[1]], vertices[face[2]], m_Depth);
    // Callbacks run here while m_RealCenterPoint still holds a sum and the corners are unsorted;
    // keys and cell count are already final.
    HexesWereGenerated();
}

// Splits a triangle into four per level. Two triangles sharing an edge compute the identical
// midpoint, because a + b equals b + a, and so reach the same cell by key. The order of the calls
// fixes the insertion order of the cells.
void HexGridSphere::Subdivide(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, std::int32_t depth)
{
    if (depth == 0)
    {
        const glm::vec3 mid = Normalized(a + b + c);
        AddCorner(a, mid);
        AddCorner(b, mid);
        AddCorner(c, mid);
        return;
    }
    const glm::vec3 ab = Normalized(a + b);
    const glm::vec3 bc = Normalized(b + c);
    const glm::vec3 ca = Normalized(c + a);
    Subdivide(a, ab, ca, depth - 1);
    Subdivide(b, bc, ab, depth - 1);
    Subdivide(c, ca, bc, depth - 1);
    Subdivide(ab, bc, ca, depth - 1);
}

// Credits one leaf triangle to the cell at one of its vertices. Five leaves touch an original
// icosahedron vertex, six touch the others. m_RealCenterPoint is only a running sum until
// CalculateRealCenters divides it.
void HexGridSphere::AddCorner(const glm::vec3& vertex, const glm::vec3& mid)
{
    const std::int32_t key = GetKeyForVector(vertex);
    PointInfo* cell = m_Hexes.Find(key);
    if (cell == nullptr)
    {
        auto created = CreatePointInfo();
        created->m_CenterPoint = vertex;
        created->m_MyKey = key;
        created->m_RealCenterPoint = mid;
        cell = &m_Hexes.Insert(key, std::move(created));
    }
    else
    {
        cell->m_RealCenterPoint += mid;
    }
    cell->m_PointsAround.push_back(mid);
}

void HexGridSphere::CalculateRealCenters()
{
    for (PointInfo* cell : m_Hexes.InOrder())
    {
        // AddCorner gives a cell its first corner on creation, so the count is not zero. Dividing
        // a second time would spoil the mean.
        cell->m_RealCenterPoint /= static_cast<float>(cell->PointsCount());
        cell->m_NormalPoint = Normalized(cell->m_RealCenterPoint);
    }
}

void HexGridSphere::SortCorners()
{
    m_TotalCells = static_cast<std::int32_t>(m_Hexes.Size()) - m_Hexes5Count;
    m_CellsByGrid[static_cast<int>(GridType::Grass)] = m_TotalCells;
    for (PointInfo* cell : m_Hexes.InOrder())
    {
        // The comparison below takes the sign of the turn from a to b about c. That relation is
        // cyclic, not the strict weak ordering std::sort demands.
        const glm::vec3 c = cell->m_CenterPoint;
        auto& p = cell->m_PointsAround;
        const std::size_t n = p.size();
        // The exact order of exchanges fixes which corner ends first, and with it the side numbers.
        CyclicExchangeSort(p, [&](const glm::vec3& a, const glm::vec3& b)
                           { return glm::dot(glm::cross(a - c, b - c), c) < 0.0f; });
        // Measured on the first cell only, while the value is unset. With a distance of 1,
        // m_Sphere_r comes to 0.866 and m_Sphere_R5 to 0.851.
        if (m_Sphere_R < 0.001f && n > 1)
        {
            m_Sphere_R = glm::length(p[1] - p[0]);
            m_Sphere_r = m_Sphere_R * MS3 * 0.5f;
            m_Sphere_R5 = m_Sphere_R / 1.1755705f;
        }
    }
}

void HexGridSphere::SendReadyRequest()
{
    m_Initialized = true;
    FireOnce(m_ReadyCallback);
}

void HexGridSphere::HexesWereGenerated()
{
    FireOnce(m_HexesReadyCallback);
}

bool HexGridSphere::IsHexAvailable(std::int32_t key) const
{
    return std::find(m_AvailableCells.begin(), m_AvailableCells.end(), key) != m_AvailableCells.end();
}

bool HexGridSphere::ChangePointAvailability(const PointInfo& point)
{
    // AddCorner derived m_MyKey from this same vertex, so IsHexAvailable finds the entry by
    // m_MyKey.
    return Toggle(m_AvailableCells, GetKeyForVector(point.m_CenterPoint));
}

bool HexGridSphere::ChangeZone(const PointInfo& point)
{
    return Toggle(m_AllZone, GetKeyForVector(point.m_CenterPoint));
}

bool HexGridSphere::ChangeTreeAtPoint(const PointInfo& point)
{
    return Toggle(m_CellsWithTrees, point.m_MyKey);
}

namespace
{
// Moves the single mark to the key, or clears it if it is already there. Zero can mean no cell,
// since a unit vector has an axis of at least 0.57 and thus a nonzero key.
bool MoveMark(std::int32_t& mark, std::int32_t key)
{
    if (mark == key)
    {
        mark = 0;
        return false;
    }
    mark = key;
    return true;
}
} // namespace

bool HexGridSphere::ChangeMainHousePoint(const PointInfo& point)
{
    return MoveMark(m_MainHouse, GetKeyForVector(point.m_CenterPoint));
}

bool HexGridSphere::ChangeMainMinePoint(const PointInfo& point)
{
    return MoveMark(m_MainMine, GetKeyForVector(point.m_CenterPoint));
}

// Compares squared distances, which rank like real ones. An available cell can be its own answer,
// ties go to the earlier list entry, and nullptr means that no listed key has a cell.
HexGridSphere::PointInfo* HexGridSphere::GetClosestAvailableCell(const PointInfo& hex) const
{
    PointInfo* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const std::int32_t key : m_AvailableCells)
    {
        PointInfo* cell = m_Hexes.Find(key);
        if (cell == nullptr)
            continue;
        const glm::vec3 d = cell->m_RealCenterPoint - hex.m_RealCenterPoint;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = cell;
        }
    }
    return best;
}

void HexGridSphere::IncGridCellsCount(GridType type)
{
    ++m_CellsByGrid[static_cast<int>(type)];
}

void HexGridSphere::DecGridCellsCount(GridType type)
{
    --m_CellsByGrid[static_cast<int>(type)];
}

} // namespace Game
