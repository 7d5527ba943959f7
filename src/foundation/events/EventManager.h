/*
 * Carries the game-wide events and closes a chain of bus classes, so that one object also offers
 * the monster, battle, player and quest events of its bases. Code that wants to hear of something
 * adds a listener, and the code where it happens calls the raise operation, which runs the
 * listeners before it returns. The raise operations here are const while adding and removing are
 * not, so a holder of a const bus can raise but not register. Statistics are written out by hand,
 * because two lists of different signature share one set of names; the other events come from
 * ORV_EVENT.
 */
#pragma once

#include "foundation/events/EventManagerMonsters.h"

#include <cstdint>

namespace Game::Main
{

namespace Orvandel = Game::Network::Orvandel;
namespace Vesknet = Game::Network::Vesknet;

/// The game-wide events: back-end and social-service replies, the game-data lists, the course of the game,
/// statistics, the clock's day change and the screens opened. Code that needs only the game events holds the bus
/// as this class.
class EventManager : public EventManagerMonsters
{
public:
    using MatchOver =
        Event<void(int, int, GameMode, DungeonLevel*, PlayerInfo*, LevelDrop*, int, int, bool, float, bool)>::Function;
    using ArenaOver = Event<void(int, PlayerInfo*, bool, int, float, bool)>::Function;
    using DungeonEnter = Event<void(DungeonLevel*, PlayerInfo*)>::Function;
    using OnMonsterUpdate = Event<void(PlayerInfo*)>::Function;
    using StatChanged1 = Event<void(const std::string&, int)>::Function;
    using StatChanged2 = Event<void(const std::string&, const std::string&, int)>::Function;

    /// The current profile; empty until the hub makes it, before the save is loaded into it.
    PlayerInfo* m_PlayerInfo = nullptr;

    // Replies. Each carries its VeskErrors code, NoError on success.
    ORV_EVENT(OnRegistered, AddRegisteredListener, RemoveRegisteredListener, m_OnRegistered,
              (const Shared<Game::Network::RegistrationServiceResponse>& response), (response))
    ORV_EVENT(OnVesknetRegistered, AddVesknetRegisteredListener, RemoveVesknetRegisteredListener, m_OnVesknetRegistered,
              (const Shared<Vesknet::VesknetRegistrationServiceResponse>& response), (response))
    ORV_EVENT(OnGotChatPassword, AddOnGotChatPasswordListener, RemoveOnGotChatPasswordListener, m_OnGotChatPassword,
              (const Shared<Vesknet::GetChatPasswordServiceResponse>& response), (response))
    ORV_EVENT(OnAuth, AddAuthListener, RemoveAuthListener, m_OnAuth,
              (const Shared<Game::Network::AuthServiceResponse>& response), (response))
    ORV_EVENT(OnVesknetAuth, AddVesknetAuthListener, RemoveVesknetAuthListener, m_OnVesknetAuth,
              (const Shared<Vesknet::VesknetAuthServiceResponse>& response), (response))
    ORV_EVENT(OnSync, AddSyncListener, RemoveSyncListener, m_OnSync, (), ())
    ORV_EVENT(OnWrongContext, AddWrongContextListener, RemoveWrongContextListener, m_OnWrongContext, (), ())
    ORV_EVENT(OnBound, AddBindListener, RemoveBindListener, m_OnBoundNetwork,
              (const Shared<Orvandel::BindNetworkServiceResponse>& response), (response))
    ORV_EVENT(OnUnbound, AddUnbindListener, RemoveUnbindListener, m_OnUnboundNetwork,
              (const Shared<Orvandel::UnbindNetworkServiceResponse>& response), (response))
    ORV_EVENT(OnResolve, AddResolveListener, RemoveResolveListener, m_OnResolveNetwork,
              (const Shared<Orvandel::ResolveServiceResponse>& response), (response))
    ORV_EVENT(OnLoadAcc, AddLoadAccListener, RemoveLoadAccListener, m_OnLoadAcc,
              (const Shared<Orvandel::LoadAccServiceResponse>& response), (response))
    ORV_EVENT(OnReloadAcc, AddReloadAccListener, RemoveReloadAccListener, m_OnReloadAcc,
              (const Shared<Orvandel::ReloadAccServiceResponse>& response), (response))
    ORV_EVENT(OnCodeRedeemed, AddCodeRedeemListener, RemoveCodeRedeemListener, m_OnCodeRedeemed,
              (const Shared<Orvandel::RedeemCodeServiceResponse>& response), (response))
    ORV_EVENT(OnAccChecked, AddCheckAccListener, RemoveCheckAccListener, m_OnCheckAcc,
              (const Shared<Orvandel::CheckAccServiceResponse>& response), (response))
    ORV_EVENT(OnReferralsInfo, AddReferralsInfoListener, RemoveReferralsInfoListener, m_OnReferralsInfo,
              (const Shared<Orvandel::ReferralsInfoServiceResponse>& response), (response))
    ORV_EVENT(OnRedeemReferralsReward, AddRedeemReferralsRewardListener, RemoveRedeemReferralsRewardListener,
              m_OnRedeemReferralsReward, (const Shared<Orvandel::RedeemReferralRewardServiceResponse>& response),
              (response))
    ORV_EVENT(OnSyncAccDelta, AddSyncAccDeltaListener, RemoveSyncAccDeltaListener, m_OnSyncAccDelta,
              (const Shared<Orvandel::SyncAccDeltaServiceResponse>& response), (response))
    ORV_EVENT(OnCodeRedeemedSuccessfully, AddCodeRedeemSuccessfullyListener, RemoveCodeRedeemSuccessfullyListener,
              m_OnCodeRedeemedSuccessfully, (const std::string& code, const ProductList& products, PlayerInfo* info),
              (code, products, info))

    // Game-data lists, app version and language.
    ORV_EVENT(OnListsLoaded, AddListsLoadedListener, RemoveListsLoadedListener, m_OnListsLoaded, (), ())
    ORV_EVENT(OnUpdateAvailable, AddUpdateAvailableListener, RemoveUpdateAvailableListener, m_UpdateAvailable,
              (bool compatible), (compatible))
    ORV_EVENT(OnContextUpdated, AddContextUpdateListener, RemoveContextUpdateListener, m_OnContextUpdated,
              (std::int64_t ctx), (ctx))
    ORV_EVENT(OnVersionChecked, AddVersionCheckedListener, RemoveVersionCheckListener, m_OnVersionChecked,
              (Game::Network::VersionState state), (state))
    /// obj holds the list just read, as its reader made it (a shared pointer), or nothing when it could not be read.
    ORV_EVENT(OnListLoaded, AddListLoadedListener, RemoveListLoadedListener, m_OnListLoaded,
              (Game::Network::ListType t, const std::any& obj), (t, obj))
    /// host: a scene component on which listeners may run routines.
    ORV_EVENT(OnLanguageChanged, AddLanguageChangedListener, RemoveLanguageChangedListener, m_LanguageChanged,
              (Engine::Component * host, SystemLanguage lng), (host, lng))

    // Statistics: a two-argument listener hears one-level counters, a three-argument one two-level counters.
public:
    // C is deduced from the method pointer and may be a base of T: for a method inherited from a
    // base, C is that base. The parameter list of the method picks the list at compile time. A
    // class with both signatures under one method name must cast the pointer to the wanted one,
    // since both overloads would match.
    template <class T, class C>
    requires std::derived_from<T, C>
    void AddStatChangedListener(T* target, void (C::*method)(const std::string&, int))
    {
        // Event::Add leaves the list unchanged when the target or the method is null, so such a
        // call registers nothing and reports nothing.
        m_StatChanged1.Add(target, method);
    }
    // The three-argument twin: a method taking two keys and a value can only match here, as
    // neither signature converts to the other.
    template <class T, class C>
    requires std::derived_from<T, C>
    void AddStatChangedListener(T* target, void (C::*method)(const std::string&, const std::string&, int))
    {
        m_StatChanged2.Add(target, method);
    }
    // A lambda picks its overload by what it can be called with: one taking a string and an int
    // fits only StatChanged1. A generic lambda that accepts both argument lists, or a bare
    // nullptr, is ambiguous and needs an explicit StatChanged1 or StatChanged2.
    void AddStatChangedListener(const void* owner, StatChanged1 function)
    {
        // The owner is already a plain const void pointer here, so this reaches the token overload
        // of Event::Add and not the one that checks the life of an Engine::Object. The owner must
        // therefore remove the listener before anything its function captures goes away.
        m_StatChanged1.Add(owner, std::move(function));
    }
    // Two-level counterpart, with the same token rule: the owner serves only to find the function
    // again on removal, and it may hold functions in both lists under the same token.
    void AddStatChangedListener(const void* owner, StatChanged2 function)
    {
        m_StatChanged2.Add(owner, std::move(function));
    }
    // Takes the same target and method as the matching add. Both directions convert the target to
    // C, the class named by the method pointer, so the stored and the given address agree even
    // where the base part of T lies at another address.
    template <class T, class C>
    requires std::derived_from<T, C>
    void RemoveStatChangedListener(T* target, void (C::*method)(const std::string&, int))
    {
        // One call undoes one add: a method added twice is still called once per raise after a
        // single removal.
        m_StatChanged1.Remove(target, method);
    }
    // Reaches only the two-level list, so a target that listens to both kinds of counter needs one
    // removal for each of its methods.
    template <class T, class C>
    requires std::derived_from<T, C>
    void RemoveStatChangedListener(T* target, void (C::*method)(const std::string&, const std::string&, int))
    {
        m_StatChanged2.Remove(target, method);
    }
    /// Removes the owner's most recent free listener from each of the two lists.
    void RemoveStatChangedListener(const void* owner)
    {
        // A token carries no signature, so the call cannot tell which list is meant and goes
        // through both. An owner with two one-level functions and one two-level function has one
        // and none left afterwards, and needs a second call for the last.
        m_StatChanged1.Remove(owner);
        // Because this always follows, an owner that has a function in each list cannot drop just
        // one of them through its token; two different tokens keep them apart.
        m_StatChanged2.Remove(owner);
    }
    // The number of arguments chooses the list: one key and a value go to the one-level listeners
    // only. The key is passed by reference, so a listener that keeps it for later must copy the
    // string.
    void OnStatChanged(const std::string& key, int value) const { m_StatChanged1.Raise(key, value); }
    // The order of the keys matters, since both are strings and a swapped pair still compiles.
    void OnStatChanged(const std::string& key1, const std::string& key2, int value) const
    {
        // Nothing is added up into the one-level list: a raise with "a", "b" and 3 does not reach
        // a listener waiting for "a" and 3, so code that wants both must raise both.
        m_StatChanged2.Raise(key1, key2, value);
    }

protected:
    // Declared by hand because ORV_EVENT would generate one list for each name, whereas here the
    // overloads above divide one name between two lists.
    Event<void(const std::string&, const std::string&, int)> m_StatChanged2;
    // The protected section ends at the next ORV_EVENT, whose expansion begins with a public
    // label; a plain member put after that macro would be public.
    Event<void(const std::string&, int)> m_StatChanged1;

    // Platform notices.
    ORV_EVENT(OnFirebaseInitialized, AddFirebaseInitializedListener, RemoveFirebaseInitializedListener,
              m_OnFirebaseInitialized, (), ())
    ORV_EVENT(OnDynamicLinkReceived, AddDynamicLinkReceivedListener, RemoveDynamicLinkReceivedListener,
              m_OnDynamicLinkReceived, (const std::string& url), (url))

    // The course of the game.
    ORV_EVENT(OnStoryCompleteTheFirstTime, AddStoryCompleteTheFirstTimeListener,
              RemoveStoryCompleteTheFirstTimeListener, m_StoryCompleteTheFirstTime, (DungeonLevel * level), (level))
    ORV_EVENT(OnArenaEnter, AddArenaEnterListener, RemoveArenaEnterListener, m_OnArenaStarted, (PlayerInfo * info),
              (info))
    ORV_EVENT(OnArenaOver, AddArenaOverListener, RemoveArenaOverListener, m_OnArenaOver,
              (int victoryTeam, PlayerInfo* info, bool gaveUp, int duration, float currXSpeed, bool isAutoPlay),
              (victoryTeam, info, gaveUp, duration, currXSpeed, isAutoPlay))

    // Screens opened, for the analytics.
    ORV_EVENT(OnOpenFAQ, AddOpenFAQListener, RemoveOpenFAQListener, m_OnOpenFAQ, (PlayerInfo * info), (info))
    ORV_EVENT(OnOpenAllHeroes, AddOpenAllHeroesListener, RemoveOpenAllHeroesListener, m_OnOpenAllHeroes,
              (PlayerInfo * info), (info))
    ORV_EVENT(OnOpenShop, AddOpenShopListener, RemoveOpenShopListener, m_OnOpenShop, (PlayerInfo * info), (info))
    ORV_EVENT(OnOpenInviteFriend, AddOpenInviteFriendListener, RemoveOpenInviteFriendListener, m_OnOpenInviteFriend,
              (PlayerInfo * info), (info))

    ORV_EVENT(MonstersUpdate, AddMonsterUpdateListener, RemoveMonsterUpdateListener, m_OnMonsterUpdate,
              (PlayerInfo * info), (info))
    ORV_EVENT(OnGameModeChange, AddGameModeChangeListener, RemoveGameModeChangeListener, m_OnGameModeChangeClbck,
              (GameMode newGameMode), (newGameMode))
    /// victoryTeam 0: the player's team won; drop is empty after a defeat.
    ORV_EVENT(OnMatchOver, AddMatchOverListener, RemoveMatchOverListener, m_MatchOver,
              (int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info, LevelDrop* drop,
               int gesturesDrawn, int duration, bool gaveUp, float currXSpeed, bool isAutoPlay),
              (victoryTeam, myTeam, mode, level, info, drop, gesturesDrawn, duration, gaveUp, currXSpeed, isAutoPlay))
    ORV_EVENT(OnDungeonEnter, AddDungeonEnterListener, RemoveDungeonEnterListener, m_DungeonEnter,
              (DungeonLevel * level, PlayerInfo* info), (level, info))
    /// day: the new day number of the game clock.
    ORV_EVENT(OnDayChanged, AddDayChangedListener, RemoveDayChangedListener, m_DayChanged, (int day), (day))
};

} // namespace Game::Main
