/*
 * Plans a random path over the road graph and moves the team along it. StartWalking makes the
 * path, then Update runs once per frame in two phases: the team's transform moves until one cell
 * before the path's end, then the walk waits for the heroes to arrive. The last two path cells are
 * kept as the first two of the next path, which joins the walks. A short queue of recent cells
 * keeps most steps from turning back.
 */
#include "planet/world/RoadWalk.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "planet/grid/HexGridSphereWithSkirts.h"
#include "planet/world/WalkHost.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

namespace Game
{

namespace
{

glm::vec3 Flatten(const glm::vec3& look, const glm::vec3& up)
{
    // Removes the part of look along up, leaving a direction tangent to the sphere; up must have
    // unit length.
    return look - glm::dot(look, up) * up;
}

glm::quat Nlerp(const glm::quat& a, glm::quat b, float t)
{
    // q and -q are the same rotation, so flipping the sign makes the blend take the shorter way
    // round.
    if (glm::dot(a, b) < 0.0f)
        b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

} // namespace

RoadWalk::RoadWalk(const HexGridSphereWithSkirts& planet, const RoadGraph& roads, WalkHost& host, float walkingRadius)
    : m_Planet(planet), m_Roads(roads), m_Host(host), m_WalkingRadius(walkingRadius)
{
}

const HexCell& RoadWalk::CellOf(std::int32_t key) const
{
    const HexCell* cell = m_Roads.Find(key);
    if (cell == nullptr)
        throw std::logic_error("the walk reached " + std::to_string(key) + ", which is no road cell");
    return *cell;
}

void RoadWalk::SetStart()
{
    // The first path begins with these two cells. The pose below looks along the start cell's
    // first link, which need not lead to START_NEXT_CELL.
    m_LastPoint = RoadGraph::START_CELL;
    m_NextPoint = RoadGraph::START_NEXT_CELL;
    const auto placement = m_Roads.StartPlacement(m_Planet, m_WalkingRadius);
    const glm::vec3 up = HexGridSphere::Normalized(placement.m_Position);
    const glm::vec3 look = Flatten(placement.m_Target - placement.m_Position, up);
    m_Host.SetTeamLocalPose(placement.m_Position, Engine::LookRotation(look, up));
}

void RoadWalk::ResetPath()
{
    // Leaves key 0 as the last point, so SetStart has to run before the next path is made.
    m_CurrentPathLength = 0;
    m_IgnoredCells.clear();
    m_LastPoint = 0;
    m_NextPoint = 0;
}

void RoadWalk::AddIgnorableCell(std::int32_t key)
{
    // The oldest key leaves first. Keys may repeat, and each repeat takes one of the six places,
    // so fewer different cells are then remembered.
    if (m_IgnoredCells.size() >= MaxCellsToIgnore)
        m_IgnoredCells.pop_front();
    m_IgnoredCells.push_back(key);
}

bool RoadWalk::IsIgnored(std::int32_t key) const
{
    return std::find(m_IgnoredCells.begin(), m_IgnoredCells.end(), key) != m_IgnoredCells.end();
}

bool RoadWalk::AddPathStep(std::int32_t key)
{
    // A full path is left unchanged and reported as false. While the path is being built,
    // m_CurrentPathLength counts entries; ClosePath turns it into the last index.
    if (m_CurrentPathLength >= MaxPathLength)
        return false;
    m_PathStep[static_cast<std::size_t>(m_CurrentPathLength)].m_Key = key;
    AddIgnorableCell(key);
    ++m_CurrentPathLength;
    return true;
}

void RoadWalk::IgnoreThirdWay(const HexCell& cell, std::int32_t goodWay)
{
    // Blocks just one link, the first that is neither the good way nor blocked already; further
    // ways of a larger junction stay open.
    for (const std::int32_t link : cell.m_ConnectedCells)
        if (link != goodWay && !IsIgnored(link))
        {
            AddIgnorableCell(link);
            return;
        }
}

bool RoadWalk::AddNewCell(const HexCell*& cell, bool directMove)
{
    const auto& links = cell->m_ConnectedCells;
    // The random direction through the links decides which of several usable neighbours is met
    // first.
    const bool forward = Engine::Random::Value() <= 0.5f;
    const std::size_t count = links.size();
    for (std::size_t n = 0; n < count; ++n)
    {
        const std::int32_t link = links[forward ? n : count - 1 - n];
        const HexCell& next = CellOf(link);
        if ((directMove && !next.HasDirectMove()) || IsIgnored(link))
            continue;
        if (!AddPathStep(link))
            return false;
        // cell moves on only after the step is stored, so on false the caller still stands on the
        // path's last entry.
        cell = &next;
        return true;
    }
    return false;
}

bool RoadWalk::ChooseBranch(const HexCell*& cur)
{
    // Needs at least two entries, which BuildEntries checks before calling.
    const std::int32_t prev = m_PathStep[static_cast<std::size_t>(m_CurrentPathLength - 2)].m_Key;
    std::vector<std::int32_t> candidates;
    for (const std::int32_t link : cur->m_ConnectedCells)
        if (link != prev)
            candidates.push_back(link);
    // Runs backwards so that erasing does not shift the entries still to be checked.
    for (std::size_t i = candidates.size(); i-- > 0;)
    {
        const std::int32_t k = candidates[i];
        // A branch stays if the road is straight through this cell or through the branch cell
        // itself. With prev across side 0, a branch across side 3 always stays; one across side 2
        // stays only if its own road runs on opposite this cell. The ignored cells are not
        // consulted here.
        if (!cur->HasDirectMove(prev, k) && !CellOf(k).HasDirectMove(cur->m_CellId))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (candidates.empty())
        return false;
    const std::int32_t chosen =
        candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (!AddPathStep(chosen))
        return false;
    IgnoreThirdWay(*cur, chosen);
    cur = &CellOf(chosen);
    return true;
}

void RoadWalk::CreatePath()
{
    // Only the entries start afresh; the ignored cells carry over, so the new path also avoids
    // cells of the previous one.
    m_CurrentPathLength = 0;
    BuildEntries();
    ClosePath();
}

void RoadWalk::BuildEntries()
{
    AddPathStep(m_LastPoint);
    const HexCell* next = nullptr;
    // A next point of 0 means that no second cell is fixed, as after a path that found nowhere to
    // go.
    if (m_NextPoint != 0)
    {
        const HexCell& last = CellOf(m_LastPoint);
        if (last.LinkCount() > 2)
            IgnoreThirdWay(last, m_NextPoint);
        AddPathStep(m_NextPoint);
        next = &CellOf(m_NextPoint);
    }
    const HexCell* cur = &CellOf(m_PathStep[static_cast<std::size_t>(m_CurrentPathLength - 1)].m_Key);
    // The first new cell must lie on a straight road; finding none, the path goes on from where it stands.
    AddNewCell(cur, true);
    if (next != nullptr && next->LinkCount() > 2)
        IgnoreThirdWay(*next, cur->m_CellId);
    AddNewCell(cur, false);
    // Follows the straight road until a bend, a junction or a road end.
    while (cur->LinkCount() == 2 && cur->HasDirectMove())
        if (!AddNewCell(cur, false))
            return; // the road runs on only into recent cells, or the path is full
    if (cur->LinkCount() != 2)
    {
        // A road end has no link but the one it was entered by, so ChooseBranch finds no candidate
        // and the path ends there.
        if (m_CurrentPathLength < 2 || !ChooseBranch(cur))
            return;
        if (cur->LinkCount() == 2)
            return;
    }
    // Reached from a bend, or from a branch cell that does not have two links: one more cell is
    // added if an unblocked one exists.
    for (const std::int32_t link : cur->m_ConnectedCells)
        if (!IsIgnored(link))
        {
            AddPathStep(link);
            return;
        }
}

void RoadWalk::ClosePath()
{
    if (m_CurrentPathLength < 2)
    {
        // Nowhere to go: the team stays where it stands.
        m_LastPoint = m_PathStep[0].m_Key;
        m_NextPoint = 0;
        m_CurrentPathLength = 0;
    }
    else
    {
        // Six entries give entry 4 as the last point, entry 5 as the next point and a length of 5,
        // the index of the final entry.
        m_LastPoint = m_PathStep[static_cast<std::size_t>(m_CurrentPathLength - 2)].m_Key;
        m_NextPoint = m_PathStep[static_cast<std::size_t>(m_CurrentPathLength - 1)].m_Key;
        --m_CurrentPathLength;
    }
    CalculatePosForAllPathKeys();
}

void RoadWalk::CalculatePosForAllPathKeys()
{
    // The bound is inclusive because the length is now an index; for an empty path it still places
    // entry 0.
    for (std::int32_t i = 0; i <= m_CurrentPathLength; ++i)
    {
        auto& step = m_PathStep[static_cast<std::size_t>(i)];
        step.m_Pos = m_Planet.GetHexForKey(step.m_Key)->m_CenterPoint * m_WalkingRadius;
    }
}

void RoadWalk::StopRunningAnimation()
{
    m_Host.StopAllHeroesFromWalking();
}

void RoadWalk::StartWalking()
{
    m_Timer = 0.0f;
    m_Walking = true;
    m_MovingPlane = true;
    CreatePath();
    m_Host.ResetMyMonstersPosition();
    m_Host.StartAllHeroesWalking(1.0f);
}

void RoadWalk::CalculateGMPositionForTime(float t)
{
    // Needs a last index of at least 1, since the heading reads entry 1. Whole seconds pick the
    // entry and the fraction blends to the next: t = 2.25 lies a quarter of the way from entry 2
    // to entry 3.
    const std::int32_t last = m_CurrentPathLength;
    const auto n = std::clamp(static_cast<std::int32_t>(t), 0, last);
    const auto pos = [this](std::int32_t i) { return m_PathStep[static_cast<std::size_t>(i)].m_Pos; };
    glm::vec3 target;
    glm::vec3 heading;
    // With a last index of 5 the target stays on entry 4 from t = 4 on; the final entry only gives
    // a direction.
    if (n >= last - 1)
    {
        target = pos(n);
        heading = n > 0 ? pos(n) - pos(n - 1) : pos(1) - pos(0);
    }
    else
    {
        target = glm::mix(pos(n), pos(n + 1), t - static_cast<float>(n));
        heading = pos(n + 1) - pos(n);
    }
    const glm::vec3 up = HexGridSphere::Normalized(target);
    const glm::quat wanted = Engine::LookRotation(Flatten(heading, up), up);
    // Closes part of the remaining gap each frame, a fifth at 0.02 s; the cap at 1 keeps a long
    // frame from overshooting.
    const float f = std::min(10.0f * m_Host.LastDeltaTime(), 1.0f);
    // A blend of two points on the sphere lies below its surface, so the target is pushed back out
    // along up.
    const glm::vec3 position = glm::mix(m_Host.TeamLocalPosition(), up * m_WalkingRadius, f);
    m_Host.SetTeamLocalPose(position, Nlerp(m_Host.TeamLocalRotation(), wanted, f));
}

void RoadWalk::Update()
{
    if (!m_Walking)
        return;
    if (m_MovingPlane)
    {
        const auto last = static_cast<float>(m_CurrentPathLength);
        m_Timer += m_Host.LastDeltaTime();
        // A path without a second cell has no heading to compute; only the wait for the heroes is
        // left.
        if (m_CurrentPathLength < 1)
        {
            m_MovingPlane = false;
            return;
        }
        CalculateGMPositionForTime(m_Timer);
        // With a last index of 5 this holds from 4 s on, when the target is the cell that starts
        // the next path.
        if (m_Timer >= last - WalkingDurationOneCell)
        {
            m_MovingPlane = false;
            m_Host.DetachCamera();
            const glm::vec3 up = m_Host.TeamLocalRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
            // Turns the team at once toward the final entry, the next walk's second cell.
            const glm::vec3 heading = Step(m_CurrentPathLength).m_Pos - Step(m_CurrentPathLength - 1).m_Pos;
            m_Host.SetTeamLocalPose(m_Host.TeamLocalPosition(), Engine::LookRotation(Flatten(heading, up), up));
        }
        return;
    }
    if (m_Host.AreAllHeroesAtPoint())
    {
        m_Walking = false;
        StopRunningAnimation();
    }
}

} // namespace Game
