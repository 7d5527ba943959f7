/*
 * Answers whether a road passes straight through a cell, by comparing the side numbers of its
 * links. The two vectors run in parallel: entry i of one belongs to entry i of the other.
 */
#include "planet/world/HexCell.h"

#include <cstdlib>

namespace Game
{

int HexCell::SideOf(std::int32_t key) const
{
    for (std::size_t i = 0; i < m_ConnectedCells.size(); ++i)
        if (m_ConnectedCells[i] == key)
            return m_CellsIndexes[i];
    return -1;
}

bool HexCell::HasDirectMove() const
{
    // Links across sides 1 and 4 differ by three and count as straight; sides 1 and 3 form a bend.
    for (std::size_t i = 0; i < m_CellsIndexes.size(); ++i)
        for (std::size_t j = i + 1; j < m_CellsIndexes.size(); ++j)
            if (std::abs(m_CellsIndexes[i] - m_CellsIndexes[j]) == 3)
                return true;
    return false;
}

bool HexCell::HasDirectMove(std::int32_t key) const
{
    const int side = SideOf(key);
    if (side < 0)
        return false;
    for (const std::int32_t other : m_CellsIndexes)
        if (std::abs(other - side) == 3)
            return true;
    return false;
}

bool HexCell::HasDirectMove(std::int32_t key1, std::int32_t key2) const
{
    const int a = SideOf(key1);
    const int b = SideOf(key2);
    return std::abs((a < 0 ? 0 : a) - (b < 0 ? 0 : b)) == 3;
}

} // namespace Game
