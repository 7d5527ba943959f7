/*
 * Declares the analytics hub, the settings it starts with and the bundle of back-ends it sends to.
 * Construction starts the services and subscribes the private handlers to the event bus; the
 * public methods serve code that reports directly. Handlers and direct reports meet in SendEvent,
 * while pausing and identifying a player go to the back-ends without it. The hub holds references
 * to the bus and the back-ends and owns none of them, so they must live longer than it does.
 */
#pragma once

#include "foundation/events/BusTypes.h"
#include "gamedata/json/JsonValue.h"
#include "platform/analytics/AnalyticsBackends.h"

#include <map>
#include <optional>
#include <string>

namespace Game::Main
{
// A forward declaration is enough because the class stores only a reference to the bus.
class EventManager;
}

namespace Game::Analytics
{

using Game::Main::MonsterList;
using Game::Main::ProductList;
using Game::Main::RunePtr;
using Game::Main::Shared;

/// The keys the analytics hub starts its back-ends with; settings, never logged.
struct AnalyticsSettings
{
    static constexpr const char* DEFAULT_PROJECT_TOKEN = "7d2e9c41-3b6f-47c0-9e15-c0f4d8a26b73";
    static constexpr const char* DEFAULT_DEVELOPER_KEY = "Kp7wQz2LmN4vRt8XcJd6Hs";
    static constexpr const char* APP_ID = "com.brisklow.ov";
    // Name of the object handed to the attribution service for its callbacks; it has to match the
    // receiver's name exactly.
    static constexpr const char* CALLBACK_OBJECT = "AttributionCallbacks";

    // Used when the caller passes no settings of its own; each key can be replaced separately.
    std::string projectToken = DEFAULT_PROJECT_TOKEN;
    std::string developerKey = DEFAULT_DEVELOPER_KEY;
};

/// The back-ends every event goes to; they outlive the hub.
struct AnalyticsBackends
{
    // References must be bound when the struct is filled, so a hub cannot be built with a back-end
    // left out. Copying the struct copies the references, not the services.
    IAnalyticsSdk& sdk;
    IEngineAnalytics& engine;
    IAttributionSdk& attribution;
};

/// The game's analytics hub: turns bus events and a few direct calls into named events with their parameters, and
/// sends each to both analytics back-ends. One a run; callers reach it through m_Instance.
class AnalyticsEvents
{
public:
    using Properties = std::map<std::string, std::string>;

    // The settings are read only during construction, so a temporary will do.
    AnalyticsEvents(Game::Main::EventManager& ev, AnalyticsBackends backends, const AnalyticsSettings& settings = {});
    ~AnalyticsEvents();
    // The bus and m_Instance hold this object's address; a copy would not be subscribed, yet its
    // destructor would still run the unsubscribing code.
    AnalyticsEvents(const AnalyticsEvents&) = delete;
    AnalyticsEvents& operator=(const AnalyticsEvents&) = delete;

    // Null before the first hub is built and again after the current one is destroyed, so callers
    // have to test it.
    static AnalyticsEvents* m_Instance;

    /// Adds "platform" and "version" to the caller's map, then sends it to both back-ends.
    void SendEvent(const std::string& name, JsonValue& parameters);
    void SendEvent(const std::string& name);
    void SendTutorialEvent(const std::string& eventName);
    void SendCustomEvent(const std::string& eventName);
    void SendPurchaseEvent(const std::string& name, const std::string& bundleId, const PlayerInfo& player);
    /// Once a run.
    void SendWrongAccEvent(const std::string& saveId, const std::string& prefsId);
    /// An empty id re-identifies the last player; no properties keep the last ones.
    void IdentityPlayer(const std::string& id, const std::optional<Properties>& properties);
    void OnApplicationPaused(bool paused);
    void CheaterGems(const PlayerInfo& player, int gemsCount);
    void CheaterMagic(const PlayerInfo& player, int magicCount);
    void PlanetWasSelected(int planetNum, int difficulty, int close);
    void FriendsWereInvited(int count);
    void OnQuestCompleted(QuestBase* quest);

    // Empty until IdentityPlayer first runs; afterwards it holds the set used last, including an
    // e-mail added there. The reference is valid only as long as the hub.
    const std::optional<Properties>& PlayerProperties() const { return m_D; }

private:
    void InitSubs();

    void OnMonsterSummoned(const MonsterList& monsters, Summon* summon);
    void OnQuestClaimed(QuestBase* quest, PlayerInfo* info);
    void ScoreEventRewardWasClaimed(PlayerInfo* info, const Shared<Game::Events::ScoresEvent>& ev, int index);
    void OnMonsterPowerUp(MyMonster* monster, int levelBefore, int count);
    void OnMonsterEvolved(MyMonster* monster);
    void OnMatchOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info, LevelDrop* drop,
                     int gesturesDrawn, int duration, bool gaveUp, float currXSpeed, bool isAutoPlay);
    void OnLevelUp(PlayerInfo* info, int deltaValue, int timeSec);
    void OnCodeRedeemed(const std::string& code, const ProductList& products, PlayerInfo* info);
    void OnProductWasBought2(ShopBundle* bundle, PlayerInfo* info);
    void OnMosterAwaked(MyMonster* monster);
    void PlayerOnLoginResourcesEventRewardClaimed(PlayerInfo* info,
                                                  const Shared<Game::Events::OnLoginResourcesEvent>& ev);
    void OnPlayerLoginItemsEventRewardClaimed(PlayerInfo* info, const Shared<Game::Events::OnLoginItemsEvent>& ev);
    void PlayerNameWasChanged(PlayerInfo* info);
    void OnSocialNetworkConnected(PlayerInfo* info,
                                  const Shared<Game::Network::Orvandel::BindNetworkServiceResponse>& response);
    void OnRuneWasUpgraded(PlayerInfo* info, MyMonster* monster, const RunePtr& rune);
    void OnRunePutOn(PlayerInfo* info, MyMonster* monster, const RunePtr& rune);
    void OnRuneTakenOff(PlayerInfo* info, MyMonster* monster, const RunePtr& rune);
    void OnRuneWasSold(PlayerInfo* info, const RunePtr& rune);
    void OnArenaOver(int victoryTeam, PlayerInfo* info, bool gaveUp, int duration, float currXSpeed, bool isAutoPlay);
    void SendLoginEvent(const char* name, PlayerInfo* info, const Game::Events::PlayerEvent& ev);
    void SendLevelOnly(const char* name, PlayerInfo* info);
    void SendRuneOnMonster(const char* name, PlayerInfo* info, MyMonster* monster, const RunePtr& rune, bool withMagic);

    Game::Main::EventManager& m_EventManager;
    AnalyticsBackends m_Backends;
    // Changed only by a non-empty id, so it can stand in when IdentityPlayer is called without
    // one.
    std::string m_LastPlayerId;
    // No value means that IdentityPlayer has not run yet, which differs from an empty set of
    // properties.
    std::optional<Properties> m_D;
    // Latch behind SendWrongAccEvent; it belongs to the hub, so a newly built hub can report once
    // again.
    bool _wrongAcc = false;
};

} // namespace Game::Analytics
