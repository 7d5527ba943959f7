#pragma once

#include "player/balance/Price.h"

#include <vector>

/// Monster storage and its extensions. Aliased as BasicParams::HeroSlots.
struct HeroSlots
{
    struct HeroSlotsParams
    {
        int m_Default = 0;
        int m_SlotsPerPurchase = 0;
    };

    HeroSlotsParams m_Params;
    /// Entry n prices the extension bought after n earlier ones.
    std::vector<DoublePrice> m_PricingPerSize;
};
