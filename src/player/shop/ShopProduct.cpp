/*
 * Decides for each kind of product whether the player can receive it and how it is handed over.
 * The checks change nothing and run before payment; the giving methods run after it and report no
 * failure, so whatever can refuse must do so in CanPlayerGetProduct.
 */
#include "player/shop/ShopProduct.h"

#include "foundation/util/HelpMethods.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/DropRules.h"
#include "player/monsters/MonstersManager.h"
#include "player/shop/ShopParameters.h"

// Both hooks start empty and need a target before they are called: calling an empty std::function
// throws.
std::function<bool(const std::string&)> ItemEvent::IsEventKnown;
std::function<void(PlayerInfo&, const std::string&)> ItemEvent::StartLocalEvent;

void ResourceProduct::GiveProductToPlayer(PlayerInfo& player) const
{
    player.GiveResources(m_Resource);
}

int ResourceProduct::GetBonus(float price) const
{
    constexpr float PRESENT_PRICE = 0.01f;
    const float baseline = ShopParameters::DefaultPriceForMagic();
    // Written as negated comparisons so that a NaN price or baseline also ends here, before the
    // division.
    if (!(price > PRESENT_PRICE) || !(baseline > 0.0f))
        return 0;
    if (m_Resource.m_Type != ResourceType::Magic && m_Resource.m_Type != ResourceType::Gems)
        return 0;
    // With a baseline of 0.25, a price of 100 would buy 400; an offer of 500 therefore shows a
    // bonus of 100.
    return HelpMethods::Round(static_cast<float>(m_Resource.Amount()) -
                              static_cast<float>(HelpMethods::Round(price)) / baseline);
}

void ResourceProductFull::GiveProductToPlayer(PlayerInfo& player) const
{
    player.SetFullResources(m_Type);
}

VeskErrors ResourceProductFull::CanPlayerGetProduct(const PlayerInfo&) const
{
    return m_Type == ResourceType::Energy || m_Type == ResourceType::ArenaEnergy ? VeskErrors::NoError
                                                                                 : VeskErrors::WrongResourceType;
}

void MonsterProduct::GiveProductToPlayer(PlayerInfo& player) const
{
    if (DropRules::GiveMonster)
        DropRules::GiveMonster(player, m_Monster.m_Name, m_Monster.m_Grade, m_Monster.m_Level, m_Monster.m_Quality);
}

VeskErrors MonsterProduct::CanPlayerGetProduct(const PlayerInfo&) const
{
    // A monster missing from the game's list is refused here, before the price is taken.
    return MonstersManager::GetMonsterByName(m_Monster.m_Name) ? VeskErrors::NoError : VeskErrors::NoSuchMonster;
}

VeskErrors EventProduct::CanPlayerGetProduct(const PlayerInfo& player) const
{
    return player.IsLocalEventKnown(m_Item.m_EventName) ? VeskErrors::NoError : VeskErrors::EventsAreNotAvailable;
}
