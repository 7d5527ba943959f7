#include "planet/grid/HexGridSphereWithSkirts.h"

#include <algorithm>

namespace Game
{

const HexGridSphereWithSkirts::HexNeighbours* HexGridSphereWithSkirts::GetHexTiangle(std::int32_t key) const
{
    const auto it = m_HexNeighbours.find(key);
    return it == m_HexNeighbours.end() ? nullptr : &it->second;
}

void HexGridSphereWithSkirts::CreateHexes()
{
    FindNeighbours();
}

void HexGridSphereWithSkirts::FindNeighbours()
{
    m_HexNeighbours.clear();
    m_CornerOrder.clear();
    for (PointInfo* base : m_Hexes.InOrder())
    {
        auto& cell = static_cast<PointInfoSkirt&>(*base);
        const auto count = static_cast<std::size_t>(cell.PointsCount());
        cell.m_ConnectionTypes.assign(count, HexConnectionType::Open);
        cell.m_ConnectedHex.assign(count, nullptr);
        cell.m_PointsKeys.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::int32_t key = GetKeyForVector(cell.m_PointsAround[i]);
            cell.m_PointsKeys.push_back(key);
            auto [it, added] = m_HexNeighbours.try_emplace(key);
            if (added)
            {
                it->second.m_MyKey = key;
                it->second.m_CenterPoint = cell.m_PointsAround[i];
                it->second.m_RealCenterPoint = cell.m_PointsAround[i];
                m_CornerOrder.push_back(key);
            }
            it->second.m_List.push_back({&cell, static_cast<std::int32_t>(i)});
        }
    }
    for (PointInfo* base : m_Hexes.InOrder())
        LinkSides(static_cast<PointInfoSkirt&>(*base));
}

void HexGridSphereWithSkirts::LinkSides(PointInfoSkirt& cell)
{
    // The neighbour across a side is the other cell met at both of its corners; an open border has none.
    const std::size_t count = cell.m_PointsKeys.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto& from = m_HexNeighbours.at(cell.m_PointsKeys[i]).m_List;
        const auto& to = m_HexNeighbours.at(cell.m_PointsKeys[(i + 1) % count]).m_List;
        for (const NeighbourInfo& a : from)
        {
            if (a.m_Point == &cell)
                continue;
            const bool shared =
                std::any_of(to.begin(), to.end(), [&](const NeighbourInfo& b) { return b.m_Point == a.m_Point; });
            if (shared)
            {
                cell.m_ConnectedHex[i] = a.m_Point;
                break;
            }
        }
    }
}

void HexGridSphereWithSkirts::ChangeRoad(PointInfoSkirt& cell)
{
    if (IsRoad(cell.m_MyKey))
        m_Roads.erase(cell.m_MyKey);
    else if (cell.PointsCount() == HexPointsCount)
        m_Roads.insert(cell.m_MyKey);
    UpdateConnectionTypes(cell);
    for (PointInfoSkirt* neighbour : cell.m_ConnectedHex)
        if (neighbour != nullptr)
            UpdateConnectionTypes(*neighbour);
}

void HexGridSphereWithSkirts::UpdateConnectionTypes(PointInfoSkirt& cell)
{
    const bool road = IsRoad(cell.m_MyKey);
    for (std::size_t i = 0; i < cell.m_ConnectedHex.size(); ++i)
    {
        const PointInfoSkirt* other = cell.m_ConnectedHex[i];
        const bool both = road && other != nullptr && IsRoad(other->m_MyKey);
        cell.m_ConnectionTypes[i] = both ? HexConnectionType::Road : HexConnectionType::Open;
    }
}

void HexGridSphereWithSkirts::GetRoad(std::vector<std::int32_t>& road, std::int32_t key, std::int32_t lastKey) const
{
    const auto roadNeighbours = [this](const PointInfoSkirt& cell, std::int32_t except)
    {
        std::vector<const PointInfoSkirt*> found;
        for (const PointInfoSkirt* n : cell.m_ConnectedHex)
        {
            if (n == nullptr || n->m_MyKey == except || !IsRoad(n->m_MyKey))
                continue;
            found.push_back(n);
            if (found.size() == 2)
                break;
        }
        return found;
    };
    const PointInfoSkirt* start = GetSkirtHex(key);
    if (start == nullptr)
        return;
    const auto candidates = roadNeighbours(*start, lastKey);
    if (candidates.empty())
        return;
    const PointInfoSkirt* first = candidates[0];
    if (candidates.size() == 2 && IsRoad(lastKey))
    {
        const auto& links = first->m_ConnectedHex;
        const bool touchesLast = std::any_of(links.begin(), links.end(),
                                             [&](const PointInfoSkirt* n) { return n && n->m_MyKey == lastKey; });
        if (touchesLast)
            first = candidates[1];
    }
    const std::size_t startSize = road.size();
    const auto listed = [&](std::int32_t k)
    { return k == key || std::find(road.begin() + startSize, road.end(), k) != road.end(); };
    road.push_back(first->m_MyKey);
    std::int32_t prev = key;
    const PointInfoSkirt* cur = first;
    for (;;)
    {
        const auto next = roadNeighbours(*cur, prev);
        if (next.size() != 1 || listed(next[0]->m_MyKey))
            return;
        road.push_back(next[0]->m_MyKey);
        prev = cur->m_MyKey;
        cur = next[0];
    }
}

} // namespace Game
