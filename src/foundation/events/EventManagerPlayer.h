/*
 * Announces changes to the player's profile, so that the code making a change need not know who
 * reacts to it. The events cover progress and level, purchases, timed events and their claimed
 * rewards, stored times, remembered chances and social accounts. Most raises pass their arguments
 * straight to one list; a purchase is the exception, where ProductWasBought2 also calls the
 * BundleWasBought listeners. The raises only report: nothing here changes the profile or checks
 * that a change took place, so the raiser must pass values that match what it did.
 */
#pragma once

#include "foundation/events/EventManagerQuests.h"

#include <cstdint>

namespace Game::Main
{

/// The player's profile: progress, purchases in game currency, timed events, the times and remembered chances
/// kept for the change journal, and the social accounts.
class EventManagerPlayer : public EventManagerQuests
{
public:
    using OnResourcesChanged = Event<void(ResourceType, PlayerInfo*, int)>::Function;
    using PlayerUpdateWithDelta = Event<void(PlayerInfo*, int)>::Function;
    using PlayerUpdateWithDeltaAndTime = Event<void(PlayerInfo*, int, int)>::Function;

    // The chance lists arrive as spans, which only view the raiser's numbers, so a listener that
    // keeps them must copy them during the call. ResourcesChancesChanged carries whole numbers
    // where the other lists carry floats: 250 stands for 0.25. In ResourcesChanged, going from 500
    // to 380 gives a deltaValue of -120. Names within one event do not always match: listeners of
    // PlayerLevelUp leave through RemoveLevelUpListener, and those of PlayerEarnExperience join
    // through AddPlayerUpdateExperienceListener.
    ORV_EVENT(PlayerWasLoaded, AddPlayerWasLoadedListener, RemovePlayerWasLoadedListener, m_PlayerWasLoaded,
              (PlayerInfo * pInfo), (pInfo))
    ORV_EVENT(PlanetWasChanged, AddPlayerPlanetWasChangedListener, RemovePlayerPlanetWasChangedListener,
              m_PlayerPlanetWasChanged, (PlayerInfo * pInfo), (pInfo))
    ORV_EVENT(PlanetLevelWasChanged, AddPlayerPlanetLevelWasChangedListener, RemovePlayerPlanetLevelWasChangedListener,
              m_PlayerPlanetLevelWasChanged, (PlayerInfo * pInfo), (pInfo))
    ORV_EVENT(PlayerNameChanged, AddPlayerNameChangedListener, RemovePlayerNameChangedListener, m_PlayerNameChanged,
              (PlayerInfo * pInfo), (pInfo))
    ORV_EVENT(PlayerReadyToLevelUp, AddPlayerReadyToLevelUpListener, RemovePlayerReadyToLevelUpListener,
              m_PlayerReadyToLevelUp, (PlayerInfo * pInfo), (pInfo))
    /// Raised only from ProductWasBought2.
    ORV_EVENT(BundleWasBought, AddBundleWasBoughtListener, RemoveBundleWasBoughtListener, m_BundleWasBought,
              (ShopBundle * bundle), (bundle))
    ORV_EVENT_LISTENERS(AddProductWasBought2Listener, RemoveProductWasBought2Listener, m_ProductWasBought2,
                        (ShopBundle * bundle, PlayerInfo* info))
    ORV_EVENT(PlayerGameEventsChanged, AddPlayerGameEventsChangedListener, RemovePlayerGameEventsChangedListener,
              m_PlayerGameEventsChanged, (PlayerInfo * info), (info))
    ORV_EVENT(PlayerGameEventStarted, AddPlayerGameEventStartedListener, RemovePlayerGameEventStartedListener,
              m_PlayerGameEventStarted, (PlayerInfo * info, const Shared<Game::Events::PlayerEvent>& ev), (info, ev))
    ORV_EVENT(PlayerGameEventEnded, AddPlayerGameEventEndedListener, RemovePlayerGameEventEndedListener,
              m_PlayerGameEventEnded, (PlayerInfo * info, const Shared<Game::Events::PlayerEvent>& ev), (info, ev))
    ORV_EVENT(PlayerDailyEventRewardClaimed, AddPlayerDailyEventRewardClaimedListener,
              RemovePlayerDailyEventRewardClaimedListener, m_PlayerDailyEventRewardClaimed,
              (PlayerInfo * info, const Shared<Game::Events::PlayerEvent>& ev), (info, ev))
    ORV_EVENT(PlayerOnLoginResourcesEventRewardClaimed, AddPlayerOnLoginResourcesEventRewardClaimedListener,
              RemovePlayerOnLoginResourcesEventRewardClaimedListener, m_PlayerOnLoginResourcesEventRewardClaimed,
              (PlayerInfo * info, const Shared<Game::Events::OnLoginResourcesEvent>& ev), (info, ev))
    ORV_EVENT(PlayerOnLoginItemsEventRewardClaimed, AddPlayerOnLoginItemsEventRewardClaimedListener,
              RemovePlayerOnLoginItemsEventRewardClaimedListener, m_PlayerOnLoginItemsEventRewardClaimed,
              (PlayerInfo * info, const Shared<Game::Events::OnLoginItemsEvent>& ev), (info, ev))
    ORV_EVENT(ScoreEventRewardWasClaimed, AddScoreEventRewardWasClaimedListener,
              RemoveScoreEventRewardWasClaimedListener, m_ScoreEventRewardWasClaimed,
              (PlayerInfo * info, const Shared<Game::Events::ScoresEvent>& ev, int index), (info, ev, index))
    ORV_EVENT(LastEnergyTimeChanged, AddLastEnergyTimeChangedListener, RemoveLastEnergyTimeChangedListener,
              m_LastEnergyTimeChanged, (std::int64_t time), (time))
    ORV_EVENT(ExtentionsBought, AddExtentionsBoughtListener, RemoveExtentionsBoughtListener, m_ExtentionsBought,
              (int ext), (ext))
    ORV_EVENT(RegistrationTimeChanged, AddRegistrationTimeChangedListener, RemoveRegistrationTimeChangedListener,
              m_RegistrationTimeChanged, (std::int64_t time), (time))
    ORV_EVENT(LastUpdateTimeChanged, AddLastUpdateTimeChangedListener, RemoveLastUpdateTimeChangedListener,
              m_LastUpdateTimeChanged, (std::int64_t time), (time))
    ORV_EVENT(AccumulatedTimeMistakeChanged, AddAccumulatedTimeMistakeChangedListener,
              RemoveAccumulatedTimeMistakeChangedListener, m_AccumulatedTimeMistakeChanged, (std::int64_t time), (time))
    ORV_EVENT(MonsterChanceChanged, AddMonsterChanceChangedListener, RemoveMonsterChanceChangedListener,
              m_MonsterChanceChanged, (float chance), (chance))
    /// One entry per resource kind, in thousandths.
    ORV_EVENT(ResourcesChancesChanged, AddResourcesChancesChangedListener, RemoveResourcesChancesChangedListener,
              m_ResourcesChancesChanged, (std::span<const int> chances), (chances))
    ORV_EVENT(RuneChanceChanged, AddRuneChanceChangedListener, RemoveRuneChanceChangedListener, m_RuneChanceChanged,
              (float chance), (chance))
    ORV_EVENT(RuneUpgradeChancesChanged, AddRuneUpgradeChancesChangedListener, RemoveRuneUpgradeChancesChangedListener,
              m_RuneUpgradeChancesChanged, (std::span<const float> chances), (chances))
    ORV_EVENT(RuneGradeChancesChanged, AddRuneGradeChancesChangedListener, RemoveRuneGradeChancesChangedListener,
              m_RuneGradeChancesChanged, (std::span<const float> chances), (chances))
    ORV_EVENT(RuneQualityChancesChanged, AddRuneQualityChancesChangedListener, RemoveRuneQualityChancesChangedListener,
              m_RuneQualityChancesChanged, (std::span<const float> chances), (chances))
    ORV_EVENT(AwakenedChanceChanged, AddAwakenedChanceChangedListener, RemoveAwakenedChanceChangedListener,
              m_AwakenedChanceChanged, (float chance), (chance))
    ORV_EVENT(SummonChances1Changed, AddSummonChances1ChangedListener, RemoveSummonChances1ChangedListener,
              m_SummonChances1Changed, (std::span<const float> chances), (chances))
    ORV_EVENT(SummonChances2Changed, AddSummonChances2ChangedListener, RemoveSummonChances2ChangedListener,
              m_SummonChances2Changed, (std::span<const float> chances), (chances))
    ORV_EVENT(SummonChances3Changed, AddSummonChances3ChangedListener, RemoveSummonChances3ChangedListener,
              m_SummonChances3Changed, (std::span<const float> chances), (chances))
    ORV_EVENT(PlayerBoughtSlotsExpansion, AddBoughtSlotsExpansionListener, RemoveBoughtSlotsExpansionListener,
              m_PlayerBoughtSlotsExpansion, (PlayerInfo * pInfo), (pInfo))
    ORV_EVENT(PlayerEarnExperience, AddPlayerUpdateExperienceListener, RemovePlayerUpdateExperienceListener,
              m_PlayerUpdateExpWithDelta, (PlayerInfo * pInfo, int deltaValue), (pInfo, deltaValue))
    /// timeSec: seconds since the previous level change.
    ORV_EVENT(PlayerLevelUp, AddPlayerLevelUpListener, RemoveLevelUpListener, m_PlayerUpdateLevelWithDelta,
              (PlayerInfo * pInfo, int deltaValue, int timeSec), (pInfo, deltaValue, timeSec))
    ORV_EVENT(PlayerCompletedTutorial, AddPlayerCompletedTutorialListener, RemovePlayerCompletedTutorialListener,
              m_PlayerCompletedTutorial, (PlayerInfo * pInfo), (pInfo))
    /// deltaValue: new amount minus old, negative when spent.
    ORV_EVENT(ResourcesChanged, AddResourcesChangedListener, RemoveResourcesChangedListener, m_OnResourcesChanged,
              (ResourceType type, PlayerInfo* pInfo, int deltaValue), (type, pInfo, deltaValue))
    ORV_EVENT(OnSocialNetworkConnected, AddSocialNetworkConnectedListener, RemoveSocialNetworkConnectedListener,
              m_SocialNetworkWasConnected,
              (PlayerInfo * playerInfo, const Shared<Game::Network::Orvandel::BindNetworkServiceResponse>& response),
              (playerInfo, response))
    ORV_EVENT(OnSocialNetworkDisonnected, AddSocialNetworkDisonnectedListener, RemoveSocialNetworkDisonnectedListener,
              m_SocialNetworkWasDisconnected,
              (PlayerInfo * playerInfo, const Shared<Game::Network::Orvandel::BindNetworkServiceResponse>& network),
              (playerInfo, network))
    ORV_EVENT(OnVeskNetConnected, AddVeskNetConnectedListener, RemoveVeskNetConnectedListener, m_VeskNetWasConnected,
              (PlayerInfo * playerInfo), (playerInfo))

public:
    /// A purchase in game currency: its own listeners first, then those of BundleWasBought, each list as a raise
    /// of its own.
    void ProductWasBought2(ShopBundle* bundle, PlayerInfo* info) const
    {
        // These listeners are the only ones of the purchase to get the player as well as the
        // bundle. With A and B in this list and C in the other, the order is A, B, C. If B throws,
        // the exception leaves this method at once and C never hears of the purchase, so a
        // listener here should handle its own failures. A listener that is in both lists is called
        // twice for one purchase.
        m_ProductWasBought2.Raise(bundle, info);
        // Goes through the public raise, so anything later added to BundleWasBought also applies
        // to purchases made this way. The same bundle pointer is used again after the first list
        // has run, so no listener above may destroy the bundle. As the second raise takes its
        // snapshot only now, a BundleWasBought listener added by one of the listeners above is
        // called for this very purchase, and one removed there is not. Callers should not raise
        // BundleWasBought themselves as well, or its listeners would count the purchase twice.
        BundleWasBought(bundle);
    }
};

} // namespace Game::Main
