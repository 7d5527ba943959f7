#pragma once

#include <cstdint>
#include <vector>

namespace Game
{

/// One road cell of the road graph: its road neighbours in side order and the side each one lies across.
struct HexCell
{
    std::int32_t m_CellId = 0;
    std::vector<std::int32_t> m_ConnectedCells;
    std::vector<std::int32_t> m_CellsIndexes;

    /// Some two links lie on opposite sides (indexes three apart, on a pentagon too).
    bool HasDirectMove() const;
    /// The road runs straight through this cell from `key`; false when `key` is no link.
    bool HasDirectMove(std::int32_t key) const;
    /// `key1` and `key2` lie on opposite sides; a key that is no link counts as side 0.
    bool HasDirectMove(std::int32_t key1, std::int32_t key2) const;
    std::int32_t LinkCount() const { return static_cast<std::int32_t>(m_ConnectedCells.size()); }

private:
    int SideOf(std::int32_t key) const;
};

} // namespace Game
