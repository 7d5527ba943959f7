#pragma once

#include <utility>
#include <vector>

namespace Game
{

/// Orders items around a point by exchanging neighbours: one pass over the consecutive pairs, then the closing pair
/// of last and first, whose exchange starts a fresh pass; it ends after a pass without exchanges. Which item ends first
/// is part of the result (side numbers and quad ownership follow from it), so no other sort may stand in for it.
/// `turnsBack(a, b)` tells that b lies the wrong way round from a.
template <class T, class TurnsBack>
void CyclicExchangeSort(std::vector<T>& items, TurnsBack&& turnsBack)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    for (;;)
    {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (turnsBack(items[i], items[i + 1]))
            {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
        if (turnsBack(items[n - 1], items[0]))
        {
            std::swap(items[0], items[n - 1]);
            continue;
        }
        if (!swapped)
            return;
    }
}

} // namespace Game
