// Heights of the skirted grid: tops move radially by their corner groups, at once or over a short overshooting
// animation, and a few whole-planet passes and effects move them too.

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/time/BrindleFunctions.h"
#include "planet/grid/HexGridSphereWithSkirts.h"

#include <glm/geometric.hpp>

namespace Game
{

namespace
{

constexpr float JITTER_SHIFT = 0.25f;
constexpr float JITTER_RANGE = 0.7f;

/// The frames of a height animation: every listed vertex goes from where it stands to its place at the target
/// height, along the overshooting curve.
class RiseFrames
{
public:
    // Start points and offsets are taken once, here, and each frame is computed from them, so
    // rounding does not build up. The positions are held by reference and must outlive this
    // object. A vertex listed twice does no harm, as both entries hold the same start and offset.
    RiseFrames(const HexGridSphereWithSkirts& grid, std::vector<glm::vec3>& positions, std::vector<std::int32_t> verts,
               std::int32_t height)
        : m_Positions(positions), m_Verts(std::move(verts))
    {
        for (const std::int32_t v : m_Verts)
        {
            const glm::vec3 p = positions[static_cast<std::size_t>(v)];
            m_Start.push_back(p);
            m_Offset.push_back(grid.GetPointAtHeight(p, height) - p);
        }
    }
    /// One frame's step; false once the vertices stand on the target.
    bool Advance()
    {
        // Progress is a share of AnimationTime, so the length does not depend on the frame rate: a
        // frame lasting a tenth of it adds 0.1.
        m_T += Engine::Time::DeltaTime() / HexGridSphereWithSkirts::AnimationTime;
        const bool running = m_T < 1.0f;
        // The last step is cut to exactly 1 and still written below before false is returned, so a
        // caller has to upload once more after its loop.
        if (!running)
            m_T = 1.0f;
        const float s = BrindleFunctions::GetSinScaleFromTime(m_T);
        // A curve value above 1 carries the vertex past its target for a while, which is the
        // overshoot.
        for (std::size_t i = 0; i < m_Verts.size(); ++i)
            m_Positions[static_cast<std::size_t>(m_Verts[i])] = m_Start[i] + m_Offset[i] * s;
        return running;
    }

private:
    std::vector<glm::vec3>& m_Positions;
    std::vector<std::int32_t> m_Verts;
    std::vector<glm::vec3> m_Start;
    std::vector<glm::vec3> m_Offset;
    float m_T = 0.0f;
};

} // namespace

// Height 0 gives a scale of 1, and each step adds the same amount. If PushPower * m_Sphere_R were
// 0.05, height 2 would give 1.1 and height -1 would give 0.95.
float HexGridSphereWithSkirts::GetScaleFromHeight(std::int32_t height) const
{
    return PushPower * static_cast<float>(height) * m_Sphere_R + 1.0f;
}

// Only the direction of the point is used and its present distance is dropped. Setting the same
// height twice therefore gives the same place, and steps do not add up.
glm::vec3 HexGridSphereWithSkirts::GetPointAtHeight(const glm::vec3& point, std::int32_t height) const
{
    return Normalized(point) * GetScaleFromHeight(height);
}

// Unlike GetPointAtHeight this keeps the centre's own length and multiplies it by the ratio of the
// scales: from scale 1 to 1.1 it grows by a tenth. The height it stands at now must therefore be
// passed correctly.
glm::vec3 HexGridSphereWithSkirts::MoveCenterToHeight(const glm::vec3& center, std::int32_t from, std::int32_t to) const
{
    return center * (GetScaleFromHeight(to) / GetScaleFromHeight(from));
}

// Any height other than 0 counts as a mountain, sunken cells included.
HexGridSphere::GridType HexGridSphereWithSkirts::GetGridTypeForHeight(std::int32_t height)
{
    return height != 0 ? GridType::Mountain : GridType::Grass;
}

void HexGridSphereWithSkirts::SetRoutineHost(Engine::Component* host)
{
    m_RoutineHost = host;
}

// Flattens the corner groups into indices of the cached vertices. A group can hold several
// vertices that have to move together, or the surface would tear there.
std::vector<std::int32_t> HexGridSphereWithSkirts::CornerVertices(const PointInfoSkirt& sk) const
{
    std::vector<std::int32_t> verts;
    ForEachCornerGroup(sk, [&](const SurfaceMesh::VertexGroup& group)
                       { verts.insert(verts.end(), group.m_Vertices.begin(), group.m_Vertices.end()); });
    return verts;
}

// The height is absolute, and anything that is not a skirted cell is ignored. With update off only
// the cached data changes and the caller has to upload it; optimized also leaves out the centre
// and the neighbours' normals.
void HexGridSphereWithSkirts::SetHeight(BasePointInfo* info, std::int32_t height, bool update, bool optimized)
{
    auto* cell = dynamic_cast<PointInfoSkirt*>(info);
    if (cell == nullptr)
        return;
    cell->m_HexHeight = height;
    ForEachCornerGroup(*cell,
                       [&](const SurfaceMesh::VertexGroup& group)
                       {
                           // One vertex stands for its group: its direction gives the new place,
                           // and the whole group is put there.
                           const glm::vec3 first =
                               m_Surface.m_CachedVertices[static_cast<std::size_t>(group.m_Vertices[0])];
                           m_Surface.SetGroupPosition(group, GetPointAtHeight(first, height));
                       });
    if (!optimized)
        UpdateRealCenterPoint(*cell, true, -1);
    if (!update)
        return;
    UploadPositions();
    ChangeGridType(*cell, GetGridTypeForHeight(height), true, true);
    CalculateNormals(*cell);
    // The neighbours' slopes touch the moved corners, so their normals change as well. The loop is
    // bounded by both the corner count and the list of connected cells, and empty places are
    // skipped.
    if (!optimized)
        for (std::int32_t i = 0; i < cell->PointsCount() && i < static_cast<std::int32_t>(cell->m_ConnectedHex.size());
             ++i)
            if (const PointInfoSkirt* neighbour = cell->m_ConnectedHex[static_cast<std::size_t>(i)])
                CalculateNormals(*neighbour);
    UploadNormals();
}

// This overload takes a difference: a cell at height 2 given -1 goes to 1.
void HexGridSphereWithSkirts::ApplyChanges(BasePointInfo* info, std::int32_t height, bool update, bool optimized)
{
    if (auto* cell = dynamic_cast<PointInfoSkirt*>(info))
        SetHeight(cell, cell->m_HexHeight + height, update, optimized);
}

// Sets all the cells to one absolute height. Uploads wait until after the loop, so the buffers are
// sent once for the whole batch and not once per cell.
void HexGridSphereWithSkirts::ChangeHeight(const std::vector<PointInfoSkirt*>& cells, std::int32_t height)
{
    auto& verts = m_Surface.m_CachedVertices;
    for (PointInfoSkirt* cell : cells)
    {
        // The old height is needed for the centre's ratio below, so it is saved before being
        // overwritten.
        const std::int32_t old = cell->m_HexHeight;
        cell->m_HexHeight = height;
        for (const std::int32_t v : CornerVertices(*cell))
            verts[static_cast<std::size_t>(v)] = GetPointAtHeight(verts[static_cast<std::size_t>(v)], height);
        cell->m_RealCenterPoint = MoveCenterToHeight(cell->m_RealCenterPoint, old, height);
        CalculateNormals(*cell);
        ChangeGridType(*cell, GetGridTypeForHeight(height), true, false);
    }
    for (int set = 0; set < SurfaceMesh::UV_SETS; ++set)
        UploadUVs(set);
    UploadNormals();
    UploadPositions();
}

// For a single cell the height is a difference. The record, centre and kind take their final
// values at once, while the vertices follow over the next frames, so code that reads m_HexHeight
// meanwhile sees the target.
void HexGridSphereWithSkirts::ChangeHeightWithAnimation(BasePointInfo* info, std::int32_t height)
{
    auto* cell = dynamic_cast<PointInfoSkirt*>(info);
    if (cell == nullptr)
        return;
    const std::int32_t old = cell->m_HexHeight;
    const std::int32_t target = old + height;
    cell->m_HexHeight = target;
    std::vector<std::int32_t> verts = CornerVertices(*cell);
    cell->m_RealCenterPoint = MoveCenterToHeight(cell->m_RealCenterPoint, old, target);
    ChangeGridType(*cell, GetGridTypeForHeight(target), true, true);
    StartAnimation(AnimateIncHeight(cell, std::move(verts), target));
}

// For a list the height is the absolute target, not a difference as in the single-cell overload.
// The vertices of all cells go into one animation, so they move in step and are uploaded together.
void HexGridSphereWithSkirts::ChangeHeightWithAnimation(const std::vector<PointInfoSkirt*>& cells, std::int32_t height)
{
    std::vector<std::int32_t> verts;
    for (PointInfoSkirt* cell : cells)
    {
        const std::int32_t old = cell->m_HexHeight;
        cell->m_HexHeight = height;
        const auto corners = CornerVertices(*cell);
        verts.insert(verts.end(), corners.begin(), corners.end());
        cell->m_RealCenterPoint = MoveCenterToHeight(cell->m_RealCenterPoint, old, height);
        ChangeGridType(*cell, GetGridTypeForHeight(height), true, false);
    }
    for (int set = 0; set < SurfaceMesh::UV_SETS; ++set)
        UploadUVs(set);
    StartAnimation(AnimateIncHeight(std::move(verts), height, cells));
}

void HexGridSphereWithSkirts::StartAnimation(Engine::Routine routine)
{
    // The host is looked up at each start; when there is none, the shared routine host runs the
    // animation.
    if (Engine::Component* host = m_RoutineHost.Get())
        host->StartRoutine(std::move(routine));
    else
        RoutineHost::Start(std::move(routine));
}

Engine::Routine HexGridSphereWithSkirts::AnimateIncHeight(PointInfoSkirt* sk, std::vector<std::int32_t> verts,
                                                          std::int32_t newH)
{
    // This copy of the life flag is kept in the routine's own frame. It must be tested after every
    // wait, before the grid or the cell is touched, because the grid may have gone in the
    // meantime.
    const auto alive = m_Life.alive;
    RiseFrames frames(*this, m_Surface.m_CachedVertices, std::move(verts), newH);
    for (;;)
    {
        const bool running = frames.Advance();
        CalculateNormals(*sk);
        // The last step leaves the loop before uploading, so that the neighbours' normals can go
        // out in the same upload below.
        if (!running)
            break;
        UploadNormals();
        UploadPositions();
        co_await Engine::EndOfFrame();
        if (!*alive)
            co_return;
    }
    // The neighbours are brought up to date once, at the end, which keeps the single frames
    // cheaper.
    for (std::int32_t i = 0; i < sk->PointsCount() && i < static_cast<std::int32_t>(sk->m_ConnectedHex.size()); ++i)
        if (const PointInfoSkirt* neighbour = sk->m_ConnectedHex[static_cast<std::size_t>(i)])
            CalculateNormals(*neighbour);
    UploadNormals();
    UploadPositions();
}

Engine::Routine HexGridSphereWithSkirts::AnimateIncHeight(std::vector<std::int32_t> verts, std::int32_t newH,
                                                          std::vector<PointInfoSkirt*> cells)
{
    const auto alive = m_Life.alive;
    // Start positions are taken before the first wait, so the animation runs from where the
    // vertices stood when it was started. The cells are passed by value, because the routine
    // outlives the call and the caller's list may not.
    RiseFrames frames(*this, m_Surface.m_CachedVertices, std::move(verts), newH);
    co_await Engine::EndOfFrame();
    if (!*alive)
        co_return;
    for (;;)
    {
        const bool running = frames.Advance();
        for (const PointInfoSkirt* cell : cells)
            CalculateNormals(*cell);
        if (!running)
            break;
        UploadNormals();
        UploadPositions();
        co_await Engine::EndOfFrame();
        if (!*alive)
            co_return;
    }
    for (const PointInfoSkirt* cell : cells)
        CalculateNormals(*cell);
    UploadNormals();
    UploadPositions();
}

// Pulls all corners of the cells to the origin, so that their tops shrink to a point. Only the
// cached positions change; the height and kind of each cell stay recorded.
void HexGridSphereWithSkirts::MakeZeroCells(const std::vector<PointInfoSkirt*>& cells, bool apply)
{
    for (const PointInfoSkirt* cell : cells)
        ForEachCornerGroup(*cell, [&](const SurfaceMesh::VertexGroup& group)
                           { m_Surface.SetGroupPosition(group, glm::vec3(0.0f)); });
    if (apply)
        UploadPositions();
}

// Keys without a cell are dropped, and the rest go through the overload above.
void HexGridSphereWithSkirts::MakeZeroCells(const std::vector<std::int32_t>& keys, bool apply)
{
    std::vector<PointInfoSkirt*> cells;
    for (const std::int32_t key : keys)
        if (PointInfoSkirt* cell = GetSkirtHex(key))
            cells.push_back(cell);
    MakeZeroCells(cells, apply);
}

// Places each raised or sunken cell anew from its base corners in m_PointsAround, so repeated
// calls do not add up. Cells at height 0 are not moved.
void HexGridSphereWithSkirts::PlaceRaisedCorners(const std::function<float()>& jitter)
{
    for (PointInfo* base : m_Hexes.InOrder())
    {
        auto& cell = static_cast<PointInfoSkirt&>(*base);
        const std::int32_t h = cell.m_HexHeight;
        if (h == 0)
            continue;
        // Drawn once per cell, not per corner, so all corners shift by the same amount and the top
        // is not warped.
        const float steps = jitter() + static_cast<float>(h);
        for (std::size_t k = 0; k < cell.m_PointsAround.size(); ++k)
        {
            const glm::vec3& corner = cell.m_PointsAround[k];
            const SurfaceMesh::VertexGroup* group = m_Surface.GroupAt(corner);
            if (group == nullptr)
                continue;
            const glm::vec3 n = GetVectorUp(m_Surface.m_CachedVertices[static_cast<std::size_t>(group->m_Vertices[0])]);
            // With a sphere radius of 1, height 2 and no jitter, the corner moves 1 * 0.5 * 2 = 1
            // along its up direction.
            m_Surface.SetGroupPosition(*group, corner + n * (m_Sphere_R * 0.5f * steps));
        }
    }
    UploadPositions();
}

void HexGridSphereWithSkirts::RandomizeHeigths()
{
    PlaceRaisedCorners([] { return (Engine::Random::Value() - JITTER_SHIFT) * JITTER_RANGE; });
}

void HexGridSphereWithSkirts::NormalizeHeights()
{
    PlaceRaisedCorners([] { return 0.0f; });
}

// Returns the result of the last group moved, or 0 when the cell has no groups.
float HexGridSphereWithSkirts::ChangeHexHeight(const PointInfoSkirt& sk, std::vector<glm::vec3>& verts, float power)
{
    float last = 0.0f;
    ForEachCornerGroup(sk, [&](const SurfaceMesh::VertexGroup& group)
                       { last = m_Surface.MoveGroupOutward(group, power, verts); });
    return last;
}

void HexGridSphereWithSkirts::PushCornerRecord(const HexNeighbours& nei, float power)
{
    for (const NeighbourInfo& entry : nei.m_List)
    {
        // A negative index becomes a huge unsigned one, so the single comparison below rejects
        // both ends of the range.
        const auto k = static_cast<std::size_t>(entry.m_PointIndex);
        if (entry.m_Point == nullptr || k >= entry.m_Point->m_PointsAround.size())
            continue;
        if (const SurfaceMesh::VertexGroup* group = m_Surface.GroupAt(entry.m_Point->m_PointsAround[k]))
            PushCornerGroup(*group, power);
    }
}

void HexGridSphereWithSkirts::PushCornerGroup(const SurfaceMesh::VertexGroup& group, float power)
{
    m_Surface.MoveGroupOutward(group, power);
}

// Pushes by a distance, where the integer overload sets a height level. The record's real type
// decides what moves: a cell's top, one corner, or both ends of a side; other records are ignored.
void HexGridSphereWithSkirts::ApplyChanges(BasePointInfo* info, float power, bool update)
{
    const float p = m_Sphere_R * power;
    if (auto* cell = dynamic_cast<PointInfoSkirt*>(info))
    {
        // Only the sign of the push counts for the recorded height: pushes of 0.5 and 2 both add
        // one level, while -0.5 takes one away.
        cell->m_HexHeight += p > 0.0f ? 1 : -1;
        ChangeHexHeight(*cell, m_Surface.m_CachedVertices, p);
        UpdateRealCenterPoint(*cell, true, -1);
        if (update)
        {
            UploadPositions();
            ChangeGridType(*cell, cell->m_HexHeight > 0 ? GridType::Mountain : GridType::Grass, true, true);
        }
    }
    else if (auto* corner = dynamic_cast<HexNeighbours*>(info))
    {
        PushCornerRecord(*corner, p);
        UploadPositions();
        UpdateTriangle(*corner);
    }
    else if (auto* side = dynamic_cast<EdgeNeighbours*>(info))
    {
        // Both ends are moved before either triangle is updated, so each update sees the final
        // corners. An end may be missing.
        for (HexNeighbours* end : {side->m_N1, side->m_N2})
            if (end != nullptr)
                PushCornerRecord(*end, p);
        UploadPositions();
        for (HexNeighbours* end : {side->m_N1, side->m_N2})
            if (end != nullptr)
                UpdateTriangle(*end);
    }
}

void HexGridSphereWithSkirts::ShakeGround(std::vector<PointInfoSkirt*> cells, float duration, float speed,
                                          float amplitude)
{
    StartAnimation(ShakeGroundRoutine(std::move(cells), duration, speed, amplitude));
}

Engine::Routine HexGridSphereWithSkirts::ShakeGroundRoutine(std::vector<PointInfoSkirt*> cells, float duration,
                                                            float speed, float amplitude)
{
    const auto alive = m_Life.alive;
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> second;
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // Pairs shake in turn; an odd last cell goes with the second of each pair.
        const bool pairStart = i % 2 == 0 && i + 1 < cells.size();
        const auto corners = CornerVertices(*cells[i]);
        auto& list = pairStart ? first : second;
        list.insert(list.end(), corners.begin(), corners.end());
    }
    // AnimateShaking scales positions, so the distance is turned into a share of the radius: 1 on
    // a radius of 50 becomes 0.02.
    const float worldAmplitude = amplitude / m_PlanetRadius;
    // The first list runs as a routine of its own. The second starts two frames later inside this
    // one, so the two groups are out of step.
    if (!first.empty())
        StartAnimation(AnimateShaking(std::move(first), duration, speed, worldAmplitude));
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    if (!*alive)
        co_return;
    co_await AnimateShaking(std::move(second), duration, speed, worldAmplitude);
}

Engine::Routine HexGridSphereWithSkirts::AnimateShaking(std::vector<std::int32_t> verts, float duration, float,
                                                        float amplitude)
{
    const auto alive = m_Life.alive;
    auto& positions = m_Surface.m_CachedVertices;
    std::vector<glm::vec3> start;
    for (const std::int32_t v : verts)
        start.push_back(positions[static_cast<std::size_t>(v)]);
    float t = 0.0f;
    int sign = -1;
    // A duration of 0 or less never enters the loop, so the division by duration below is not
    // reached.
    while (t < duration)
    {
        t += Engine::Time::DeltaTime();
        // The swing grows from half the amplitude to the full one. With 0.02, sign -1 and half the
        // time gone, the factor is 1 - 0.02 * 0.75 = 0.985.
        const float factor = 1.0f + static_cast<float>(sign) * amplitude * (0.5f + 0.5f * t / duration);
        // Scaled from the saved start each frame, so the shaking does not drift.
        for (std::size_t i = 0; i < verts.size(); ++i)
            positions[static_cast<std::size_t>(verts[i])] = start[i] * factor;
        // Runs through -1, 0, 1 and back to -1: one frame below the start position, one on it and
        // one above.
        sign = sign + 1 == 2 ? -1 : sign + 1;
        UploadPositions();
        co_await Engine::EndOfFrame();
        if (!*alive)
            co_return;
    }
}

} // namespace Game
