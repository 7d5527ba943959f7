#pragma once

#include "planet/grid/HexGridSphere.h"

#include <set>

namespace Game
{

/// The planet grid whose cells know their neighbours across each side, their corners' shared records, and which
/// cells carry road.
class HexGridSphereWithSkirts : public HexGridSphere
{
public:
    enum class HexConnectionType : std::int32_t
    {
        Open = 0,
        Closed = 1,
        Road = 2,
    };

    struct PointInfoSkirt : PointInfo
    {
        std::vector<std::int32_t> m_PointsKeys;
        std::int32_t m_StartVertIndex = 0;
        std::int32_t m_HexHeight = 0;
        GridType m_GridType = GridType::Grass;
        /// The neighbour across side i, which runs from corner i to corner i + 1 (the last back to corner 0).
        std::vector<PointInfoSkirt*> m_ConnectedHex;
        std::vector<HexConnectionType> m_ConnectionTypes;
    };

    struct NeighbourInfo
    {
        PointInfoSkirt* m_Point = nullptr;
        std::int32_t m_PointIndex = 0;
    };

    /// One grid corner and the cells meeting at it, three on the closed sphere.
    struct HexNeighbours : BasePointInfo
    {
        std::vector<NeighbourInfo> m_List;
    };

    PointInfoSkirt* GetSkirtHex(std::int32_t key) const { return static_cast<PointInfoSkirt*>(GetHexForKey(key)); }
    const HexNeighbours* GetHexTiangle(std::int32_t key) const;
    const std::vector<std::int32_t>& CornerOrder() const { return m_CornerOrder; }

    bool IsRoad(std::int32_t key) const { return m_Roads.count(key) != 0; }
    /// Switches a cell's road on or off and marks the sides it shares with road neighbours. A pentagon never
    /// carries road.
    virtual void ChangeRoad(PointInfoSkirt& cell);
    /// Appends the cells of the road that leaves `key` away from `lastKey`, up to a road end or a junction. Stops
    /// before coming back to the start or to a cell already listed, so a closed ring ends.
    void GetRoad(std::vector<std::int32_t>& road, std::int32_t key, std::int32_t lastKey) const;

protected:
    std::unique_ptr<PointInfo> CreatePointInfo() override { return std::make_unique<PointInfoSkirt>(); }
    void CreateHexes() override;
    void FindNeighbours();

    std::unordered_map<std::int32_t, HexNeighbours> m_HexNeighbours;
    std::vector<std::int32_t> m_CornerOrder;
    std::set<std::int32_t> m_Roads;

private:
    void LinkSides(PointInfoSkirt& cell);
    void UpdateConnectionTypes(PointInfoSkirt& cell);
};

} // namespace Game
