// The landscape editor's history, undo and revert, energy record, tree stepping and road paths.

#include "engine/core/Log.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"

#include <algorithm>

namespace Game
{

std::int32_t HexGridEditable::GetValueForIndex(std::int32_t index) const
{
    // Reads 0 before a landscape is applied and for the -1 that GetOrderIndex returns for an
    // unknown key.
    if (!m_MyCells || index < 0 || static_cast<std::size_t>(index) >= m_MyCells->size())
        return 0;
    return (*m_MyCells)[static_cast<std::size_t>(index)];
}

void HexGridEditable::SetValueForIndex(std::int32_t index, std::int32_t value)
{
    if (!m_MyCells || index < 0 || static_cast<std::size_t>(index) >= m_MyCells->size())
        return;
    (*m_MyCells)[static_cast<std::size_t>(index)] = value;
    // The change set holds only real differences: a cell edited from its loaded code and back
    // again drops out of it instead of staying with its old value.
    const bool loaded = static_cast<std::size_t>(index) < m_OriginalCells.size() &&
                        m_OriginalCells[static_cast<std::size_t>(index)] == value;
    if (loaded)
        m_JsonWithChanges.erase(index);
    else
        m_JsonWithChanges[index] = value;
}

void HexGridEditable::UpdateValueForHex(const PointInfoSkirt& hex, std::int32_t /*price*/)
{
    const std::int32_t index = GetOrderIndex(hex.m_MyKey);
    const std::int32_t previous = GetValueForIndex(index);
    const std::int32_t value = GetCodeForHex(hex);
    // Edits that leave the code as it was add no history entry.
    if (value == previous)
        return;
    // An undo still updates the current codes and the change set, but must not record itself as a
    // new step.
    if (!m_Undoing)
    {
        // At 200 entries the oldest is dropped, so that change can no longer be undone singly.
        // Entries point at the cell itself, so the cells must outlive the history.
        if (m_StoryInfo.size() >= StoryMaxSize)
            RemoveStory(0);
        m_StoryInfo.push_back({const_cast<PointInfoSkirt*>(&hex), previous, value});
    }
    SetValueForIndex(index, value);
}

void HexGridEditable::RemoveStory(std::int32_t index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_StoryInfo.size())
        m_StoryInfo.erase(m_StoryInfo.begin() + index);
}

void HexGridEditable::ClearStoryInfo()
{
    m_StoryInfo.clear();
    ClearEnergyHistory();
}

void HexGridEditable::ClearEnergyHistory()
{
    m_EnergyPricePerCell.clear();
    // Zero matches the real price only while the cells stand at their loaded codes, since prices
    // are measured from there.
    for (const PointInfo* cell : m_Hexes.InOrder())
        m_EnergyPricePerCell.emplace(cell->m_MyKey, 0);
}

void HexGridEditable::UndoOperation()
{
    if (m_StoryInfo.empty())
        return;
    // A copy, so the entry stays usable whatever happens to the list. Undo replays the ordinary
    // edits in reverse, which also hands back their energy through the per-cell charge.
    const StoryInfo entry = m_StoryInfo.back();
    PointInfoSkirt& hex = *entry.m_Hex;
    // Must be set before the first edit: otherwise each step would append an entry and pop_back
    // would remove that one instead of the undone one.
    m_Undoing = true;
    if (entry.m_NewValue != GetValueForIndex(GetOrderIndex(hex.m_MyKey)))
        Engine::Log::Error("Something wend wrong with undo for {}", hex.m_MyKey);
    using C = LandscapeCode;
    const std::int32_t p = entry.m_PreviosValue;
    const std::int32_t n = entry.m_NewValue;
    const auto check = [](const char* step, Errors error)
    {
        if (error != Errors::None)
            Engine::Log::Error("Error in undoing {} {}", step, ErrorName(error));
    };
    // Heights first, so that a road a height edit took away can be laid again on the restored flat cell.
    if (C::GetHeight(p) != C::GetHeight(n))
        check("Height", Edit_ChangeHeight(hex, C::GetHeight(p) - C::GetHeight(n)));
    if (C::GetRoad(p) != C::GetRoad(n))
        check("Road", Edit_ChangeRoad(hex));
    if (C::GetAvailability(p) != C::GetAvailability(n))
        check("Availability", Edit_ChangeAvailability(hex));
    // The height step sets the kind its height gives, so the kind is compared as the cell has it now.
    if (static_cast<GridType>(C::GetGridType(p)) != hex.m_GridType)
        check("Grid", Edit_ChangeGridType(hex, static_cast<GridType>(C::GetGridType(p))));
    if (C::GetTree(p) != C::GetTree(n))
        check("Tree", Edit_Tree(hex, C::GetTree(p)));
    UpdateValueForHex(hex, 0);
    m_StoryInfo.pop_back();
    m_Undoing = false;
    // With the history empty and the mode back at None, TryToSelectABuilding is true again.
    if (m_StoryInfo.empty())
        ResetEditor();
}

void HexGridEditable::RevertEverything()
{
    if (m_StoryInfo.empty())
        return;
    const std::vector<std::int32_t> loaded = m_OriginalCells;
    // Brings the cells, trees and current codes back to the loaded state and the energy to its
    // initial amount. It leaves the change set and history alone, so both are cleared next.
    ApplyLandScapeJson(loaded);
    m_JsonWithChanges.clear();
    ClearStoryInfo();
    ApplyVertexData();
    // The hills just flattened would keep their lighting otherwise.
    RecalculateNormals();
    UploadNormals();
    ResetEditor();
}

std::int32_t HexGridEditable::GetNextAvailableTree(std::int32_t index) const
{
    const auto free = [this](std::int32_t t)
    { return m_CurrentTreesCountPerType[static_cast<std::size_t>(t - 1)] < MaxTreesEachType; };
    // Searches upward, then wraps to type 1. From 19 with type 20 full it tries 1 to 18; if none
    // has room, the given index comes back. Starting from 0, no tree, it tries all 20.
    for (std::int32_t t = index + 1; t <= DifferentTreesCount; ++t)
        if (free(t))
            return t;
    for (std::int32_t t = 1; t < index; ++t)
        if (free(t))
            return t;
    return index;
}

std::int32_t HexGridEditable::GetPreviosAvailableTree(std::int32_t index) const
{
    const auto free = [this](std::int32_t t)
    { return m_CurrentTreesCountPerType[static_cast<std::size_t>(t - 1)] < MaxTreesEachType; };
    // An index above 20 is clamped so the first lookup stays inside the counts. From 1 or 0 this
    // loop finds nothing and the search wraps to 20.
    for (std::int32_t t = std::min(index - 1, DifferentTreesCount); t >= 1; --t)
        if (free(t))
            return t;
    for (std::int32_t t = DifferentTreesCount; t > index; --t)
        if (free(t))
            return t;
    return index;
}

bool HexGridEditable::FindPathBetweenPoints(std::vector<std::int32_t>& start, std::int32_t endPoint,
                                            const std::vector<std::int32_t>& newValues) const
{
    if (start.empty())
        return false;
    const auto roadIn = [&](std::int32_t key)
    {
        const std::int32_t index = GetOrderIndex(key);
        return index >= 0 && static_cast<std::size_t>(index) < newValues.size() &&
               LandscapeCode::GetRoad(newValues[static_cast<std::size_t>(index)]) == 1;
    };
    // The search runs backwards from endPoint, and each cell remembers the next one towards it, so
    // the path can be read forwards from start. The end point needs no road in the plan, but every
    // other cell on the path does, start included.
    std::map<std::int32_t, std::int32_t> came{{endPoint, endPoint}};
    std::vector<std::int32_t> frontier{endPoint};
    while (!frontier.empty())
    {
        std::vector<std::int32_t> next;
        for (const std::int32_t key : frontier)
        {
            const PointInfoSkirt* cell = GetSkirtHex(key);
            if (!cell)
                continue;
            for (const PointInfoSkirt* neighbour : cell->m_ConnectedHex)
            {
                if (!neighbour)
                    continue;
                const std::int32_t m = neighbour->m_MyKey;
                // The first visit wins. As cells are reached ring by ring, that is a shortest way
                // to endPoint.
                if (came.contains(m) || !roadIn(m))
                    continue;
                next.push_back(m);
                came[m] = key;
            }
        }
        if (came.contains(start.front()))
        {
            // With came[5] = 7 and came[7] = 9, a start of {5} grows to {5, 7, 9}. The search
            // tests start.front() while this walk continues from start.back(), so start must hold
            // a single key.
            do
                start.push_back(came[start.back()]);
            while (start.back() != endPoint);
            return true;
        }
        frontier = std::move(next);
    }
    return false;
}

void HexGridEditable::CalculatePath(std::int32_t lp, std::int32_t mh)
{
    std::vector<std::int32_t> start{lp};
    HexGridSphereWithSkirts::FindPathBetweenPoints(start, mh);
    // Stores the length of the list, which begins with lp already in it: a number of keys, not a
    // measured length.
    DistanceBetweenMHandLP = static_cast<std::int32_t>(start.size());
}

} // namespace Game
