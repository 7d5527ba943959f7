#pragma once

#include "planet/world/RoadGraph.h"

#include <array>
#include <deque>

namespace Game
{

class HexGridSphereWithSkirts;
class WalkHost;

/// The team's run along the roads between battle waves: a random path a few cells long that never turns back,
/// walked at one cell per second, each walk starting where the last one ended.
class RoadWalk
{
public:
    static constexpr std::int32_t MaxPathLength = 20;
    static constexpr std::size_t MaxCellsToIgnore = 6;
    static constexpr float WalkingDurationOneCell = 1.0f;

    struct PathStep
    {
        glm::vec3 m_Pos{0.0f};
        std::int32_t m_Key = 0;
    };

    RoadWalk(const HexGridSphereWithSkirts& planet, const RoadGraph& roads, WalkHost& host, float walkingRadius);

    /// Stands the team on the fixed start cell, facing the first walk's cell.
    void SetStart();
    void ResetPath();
    void StartWalking();
    void CreatePath();
    /// The per-frame step.
    void Update();

    std::int32_t LastPoint() const { return m_LastPoint; }
    std::int32_t NextPoint() const { return m_NextPoint; }
    /// After CreatePath: the index of the path's last entry.
    std::int32_t CurrentPathLength() const { return m_CurrentPathLength; }
    const PathStep& Step(std::int32_t i) const { return m_PathStep[static_cast<std::size_t>(i)]; }
    const std::deque<std::int32_t>& IgnoredCells() const { return m_IgnoredCells; }
    void AddIgnorableCell(std::int32_t key);

    bool m_Walking = false;

private:
    bool AddPathStep(std::int32_t key);
    bool IsIgnored(std::int32_t key) const;
    void IgnoreThirdWay(const HexCell& cell, std::int32_t goodWay);
    bool AddNewCell(const HexCell*& cell, bool directMove);
    bool ChooseBranch(const HexCell*& cur);
    const HexCell& CellOf(std::int32_t key) const;
    void BuildEntries();
    void ClosePath();
    void CalculateGMPositionForTime(float t);
    /// Every entry's position on the walking sphere.
    void CalculatePosForAllPathKeys();
    void StopRunningAnimation();

    const HexGridSphereWithSkirts& m_Planet;
    const RoadGraph& m_Roads;
    WalkHost& m_Host;
    float m_WalkingRadius;

    std::int32_t m_LastPoint = 0;
    std::int32_t m_NextPoint = 0;
    std::array<PathStep, MaxPathLength> m_PathStep{};
    std::int32_t m_CurrentPathLength = 0;
    std::deque<std::int32_t> m_IgnoredCells;
    float m_Timer = 0.0f;
    bool m_MovingPlane = false;
};

} // namespace Game
