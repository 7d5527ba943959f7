#pragma once

#include "player/shop/ShopBundle.h"

#include <array>
#include <memory>
#include <vector>

namespace Game::Main
{
class EventManager;
}

namespace Game::Models
{
/// The parsed Shop list: the in-game bundles of the four store pages.
struct ShopMeta
{
    std::array<std::vector<std::shared_ptr<ShopBundle>>, 4> m_Purchases;
};
} // namespace Game::Models

/// The shop's catalogue, replaced whole by every install.
class ShopParameters
{
public:
    using Bundle = ::ShopBundle;
    using BundleInGameResources = ::BundleInGameResources;
    using Product = ::ShopProduct;
    using ProductLimits = ::ProductLimits;

    static constexpr int PAGES = 4;

    static void InitShop(Game::Main::EventManager& eventManager, std::shared_ptr<const Game::Models::ShopMeta> meta);
    /// A page's bundles; none outside 0..3 or before the first install.
    static const std::vector<std::shared_ptr<ShopBundle>>& GetPage(int page);
    /// The dearest Gems-per-Magic rate among the single Magic offers of the resources page.
    static float DefaultPriceForMagic();
    static Game::Main::EventManager* GetEventManager();
    /// Forgets the catalogue and the bus (tests start empty).
    static void Reset();
};
