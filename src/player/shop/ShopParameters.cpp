/*
 * Holds the one installed shop catalogue and keeps purchase counts going. InitShop subscribes to
 * the purchase event, stores the list and derives the Magic baseline rate that
 * ResourceProduct::GetBonus compares offers with. Pages and rate are read from one shared state
 * until the next install or Reset.
 */
#include "player/shop/ShopParameters.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/profile/GlobalStatistics.h"

#include <algorithm>

namespace
{

struct ShopState
{
    std::shared_ptr<const Game::Models::ShopMeta> m_Meta;
    float m_DefaultPriceForMagic = 0.0f;
    Game::Main::EventManager* m_EventManager = nullptr;
};

// The state's address is the key under which the purchase listener is registered, so it has to be
// the same object on every call.
ShopState& State()
{
    static ShopState state;
    return state;
}

} // namespace

void ShopParameters::InitShop(Game::Main::EventManager& eventManager,
                              std::shared_ptr<const Game::Models::ShopMeta> meta)
{
    ShopState& state = State();
    // The buyer's statistics count every purchase and its limit window. Every install subscribes on the bus it is
    // given, once: a hub made again brings a new bus (perhaps at the old one's address), and without the counter
    // purchase limits would never be reached.
    state.m_EventManager = &eventManager;
    eventManager.RemoveProductWasBought2Listener(&state);
    eventManager.AddProductWasBought2Listener(&state,
                                              [](ShopBundle* bundle, PlayerInfo* player)
                                              {
                                                  if (bundle && player)
                                                      player->GetGlobalStatistics().ProductWasBought(
                                                          bundle->m_ProductBundleId, &bundle->m_ProductLimits);
                                              });
    // Checked after subscribing, so even a failed install moves the counting to the new bus, while
    // the old pages and rate stay.
    if (!meta)
    {
        Engine::Log::Error("ShopParameters: no shop list, the installed shop stays");
        return;
    }
    state.m_Meta = std::move(meta);
    state.m_DefaultPriceForMagic = 0.0f;
    for (const auto& bundle : state.m_Meta->m_Purchases[0])
    {
        const auto* inGame = dynamic_cast<const BundleInGameResources*>(bundle.get());
        // Only a permanent offer of one product gives a clear rate; event offers and mixed bundles
        // would distort it.
        if (!inGame || inGame->m_Products.size() != 1 || inGame->HasEvent() || inGame->m_Price.Empty())
            continue;
        const auto* magic = dynamic_cast<const ResourceProduct*>(inGame->m_Products[0].get());
        if (!magic || magic->m_Resource.m_Type != ResourceType::Magic || magic->m_Resource.Amount() <= 0)
            continue;
        // A price of 100 for 500 Magic gives 0.2 and 50 for 200 gives 0.25, so 0.25 is kept. The
        // amount check above rules out a division by zero. With no fitting offer the rate stays 0,
        // which GetBonus treats as no baseline.
        const float rate = static_cast<float>(inGame->m_Price.Resources()[0].Amount()) /
                           static_cast<float>(magic->m_Resource.Amount());
        state.m_DefaultPriceForMagic = std::max(state.m_DefaultPriceForMagic, rate);
    }
}

// The reference points into the installed list, so do not hold it across InitShop or Reset.
const std::vector<std::shared_ptr<ShopBundle>>& ShopParameters::GetPage(int page)
{
    static const std::vector<std::shared_ptr<ShopBundle>> none;
    const ShopState& state = State();
    if (!state.m_Meta || page < 0 || page >= PAGES)
        return none;
    return state.m_Meta->m_Purchases[static_cast<std::size_t>(page)];
}

float ShopParameters::DefaultPriceForMagic()
{
    return State().m_DefaultPriceForMagic;
}

Game::Main::EventManager* ShopParameters::GetEventManager()
{
    return State().m_EventManager;
}

void ShopParameters::Reset()
{
    ShopState& state = State();
    // Unsubscribing needs the stored bus, so it comes before the state is cleared.
    if (state.m_EventManager)
        state.m_EventManager->RemoveProductWasBought2Listener(&state);
    state = ShopState();
}
