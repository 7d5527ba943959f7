#pragma once

#include "planet/world/HexCell.h"

#include <glm/vec3.hpp>
#include <map>
#include <set>

namespace Game
{

class HexGridSphereWithSkirts;

/// The road cells of a dressed planet as a graph, and the cells beside bends, junctions and road ends that get the
/// low tree groups.
class RoadGraph
{
public:
    static constexpr std::int32_t START_CELL = 16049915;
    static constexpr std::int32_t START_NEXT_CELL = 44051928;

    /// Builds the graph from the planet's road cells in ascending key order. Throws std::runtime_error naming the
    /// cause when the fixed start cell is no road cell with a road link, or the first walk's cell is no road cell.
    void Build(const HexGridSphereWithSkirts& planet);

    const HexCell* Find(std::int32_t key) const;
    const std::map<std::int32_t, HexCell>& AllRoads() const { return m_AllRoads; }
    const std::set<std::int32_t>& LowTreeCells() const { return m_LowTreeCells; }

    /// Where the team stands at the start (on the walking sphere of `radius`) and the point it faces: the centre
    /// of the start cell's first road link, whatever the first walk's cell is.
    struct Placement
    {
        glm::vec3 m_Position{0.0f};
        glm::vec3 m_Target{0.0f};
    };
    Placement StartPlacement(const HexGridSphereWithSkirts& planet, float radius) const;

private:
    std::map<std::int32_t, HexCell> m_AllRoads;
    std::set<std::int32_t> m_LowTreeCells;
};

} // namespace Game
