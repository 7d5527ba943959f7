/*
 * Turns game events into named analytics records and sends each to two back-ends. The constructor
 * starts the services and then subscribes handlers on the event bus. A handler checks its
 * pointers, fills a JSON object with details such as the player's level and balances, and passes
 * it to SendEvent, which stamps platform and version on it and forwards it. Other code can report
 * directly through the public methods. Identity takes its own path through IdentityPlayer, which
 * remembers the last id and properties. The bus must still exist when the hub is destroyed,
 * because the destructor unsubscribes from it.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/types/CurrentBundleVersion.h"
#include "foundation/util/EnumNames.h"
#include "player/PlayerInfo.h"
#include "player/balance/SummonClass.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/events/PlayerEvent.h"
#include "player/events/ScoresEvent.h"
#include "player/monsters/MyMonster.h"
#include "player/quests/QuestBase.h"
#include "player/quests/QuestTypes.h"
#include "player/runes/Rune.h"
#include "player/shop/ShopBundle.h"
#include "services/orvandel/OrvandelResponses.h"

#include <nlohmann/json.hpp>

namespace Game::Analytics
{
namespace
{
using Game::Utils::ToStringCached;

// The Magic balance goes under two keys; the first begins with the Cyrillic letter es (U+0441), as the reports
// have always had it.
constexpr const char* CRYSTALS_LEFT = "\xD1\x81rystalsLeft";
// Summon, PowerUp, Evolve and NewLevel report under this key, the other events with a Magic
// balance under the one above. The two look alike in print but are different strings, so retyping
// either by hand can split a report.
constexpr const char* CRYSTAL_LEFT = "crystalLeft";

int Balance(const PlayerInfo& player, ResourceType type)
{
    return player.GetResources(type);
}

void AddLevel(JsonValue& p, const PlayerInfo& player)
{
    p["myLevel"] = player.GetPlayerLevel();
}

// The rune type goes out as text, not as a number, so the report depends on the enum's names and
// not on their order.
void AddRune(JsonValue& p, const Game::Main::Rune& rune)
{
    p["runeLevel"] = rune.Level();
    p["runeSlot"] = rune.Slot();
    p["runeType"] = ToStringCached(rune.GetRuneType());
}

void AddCreature(JsonValue& p, const MyMonster& monster)
{
    p["creatureName"] = monster.GetName();
    p["creatureGrade"] = monster.GetGrade();
    p["creatureLevel"] = monster.GetLevel();
}

int MatchResultCode(bool gaveUp, bool won)
{
    // Giving up outranks the outcome: a player who gave up gets 2 even if the winning team
    // matches. Otherwise a win is 1 and a loss 0.
    if (gaveUp)
        return 2;
    return won ? 1 : 0;
}

/// The balance of the price's first scroll; Gems when the price holds none.
int ScrollLeft(const Summon* summon, const PlayerInfo& player)
{
    // The order of the price decides: with Gems first and a scroll second, the scroll's balance is
    // returned, and of two scrolls the earlier one counts. A null summon falls through to Gems.
    if (summon)
        for (const OneResource& entry : summon->m_Price.Resources())
            if (PlayerInfo::IsScroll(entry.m_Type))
                return Balance(player, entry.m_Type);
    return Balance(player, ResourceType::Gems);
}

} // namespace

AnalyticsEvents* AnalyticsEvents::m_Instance = nullptr;

AnalyticsEvents::AnalyticsEvents(Game::Main::EventManager& ev, AnalyticsBackends backends,
                                 const AnalyticsSettings& settings)
    : m_EventManager(ev), m_Backends(backends)
{
    // The newest hub takes the shared pointer, before any service is started.
    m_Instance = this;
    const std::string version(CurrentBundleVersion::version);
    // The service is initialised before its session starts, and the session is open before the
    // first bus event can be reported.
    m_Backends.sdk.Initialize(settings.projectToken, version);
    m_Backends.sdk.StartSession();
    // The attribution service gets its key and app id before Init, which takes the key once more
    // along with the name of the callback object.
    m_Backends.attribution.SetDeveloperKey(settings.developerKey);
    m_Backends.attribution.SetAppId(AnalyticsSettings::APP_ID);
    m_Backends.attribution.Init(settings.developerKey, AnalyticsSettings::CALLBACK_OBJECT);
    // Subscribing comes last, so no handler can run against back-ends that are not set up yet.
    InitSubs();
}

AnalyticsEvents::~AnalyticsEvents()
{
    // The bus may outlive a test's hub: nothing may call a destroyed one.
    auto& bus = m_EventManager;
    bus.RemoveNewScrollMonsterWasSummonedListener(this, &AnalyticsEvents::OnMonsterSummoned);
    bus.RemoveQuestClaimedListener(this, &AnalyticsEvents::OnQuestClaimed);
    bus.RemoveScoreEventRewardWasClaimedListener(this, &AnalyticsEvents::ScoreEventRewardWasClaimed);
    bus.RemoveMonsterEvolvedListener(this, &AnalyticsEvents::OnMonsterEvolved);
    bus.RemoveMatchOverListener(this, &AnalyticsEvents::OnMatchOver);
    bus.RemoveLevelUpListener(this, &AnalyticsEvents::OnLevelUp);
    bus.RemoveCodeRedeemSuccessfullyListener(this, &AnalyticsEvents::OnCodeRedeemed);
    bus.RemoveProductWasBought2Listener(this, &AnalyticsEvents::OnProductWasBought2);
    bus.RemoveMonsterAwakeListener(this, &AnalyticsEvents::OnMosterAwaked);
    bus.RemovePlayerOnLoginResourcesEventRewardClaimedListener(
        this, &AnalyticsEvents::PlayerOnLoginResourcesEventRewardClaimed);
    bus.RemovePlayerOnLoginItemsEventRewardClaimedListener(this,
                                                           &AnalyticsEvents::OnPlayerLoginItemsEventRewardClaimed);
    bus.RemovePlayerNameChangedListener(this, &AnalyticsEvents::PlayerNameWasChanged);
    bus.RemoveSocialNetworkConnectedListener(this, &AnalyticsEvents::OnSocialNetworkConnected);
    bus.RemoveRuneWasUpgradedListener(this, &AnalyticsEvents::OnRuneWasUpgraded);
    bus.RemoveRunePutOnListener(this, &AnalyticsEvents::OnRunePutOn);
    bus.RemoveRuneTakenOffListener(this, &AnalyticsEvents::OnRuneTakenOff);
    bus.RemoveRuneWasSoldListener(this, &AnalyticsEvents::OnRuneWasSold);
    bus.RemoveArenaOverListener(this, &AnalyticsEvents::OnArenaOver);
    // These four were registered as lambdas, which leave no member function to name, so the owner
    // pointer alone identifies them.
    bus.RemoveOpenFAQListener(this);
    bus.RemoveOpenAllHeroesListener(this);
    bus.RemoveOpenShopListener(this);
    bus.RemoveOpenInviteFriendListener(this);
    // A second hub may have replaced this one in m_Instance; its pointer must survive the older
    // hub's end.
    if (m_Instance == this)
        m_Instance = nullptr;
}

void AnalyticsEvents::InitSubs()
{
    auto& bus = m_EventManager;
    bus.AddNewScrollMonsterWasSummonedListener(this, &AnalyticsEvents::OnMonsterSummoned);
    bus.AddQuestClaimedListener(this, &AnalyticsEvents::OnQuestClaimed);
    bus.AddScoreEventRewardWasClaimedListener(this, &AnalyticsEvents::ScoreEventRewardWasClaimed);
    bus.AddMonsterPowerUpWithPreviousStateListener(this, &AnalyticsEvents::OnMonsterPowerUp);
    bus.AddMonsterEvolvedListener(this, &AnalyticsEvents::OnMonsterEvolved);
    bus.AddMatchOverListener(this, &AnalyticsEvents::OnMatchOver);
    bus.AddPlayerLevelUpListener(this, &AnalyticsEvents::OnLevelUp);
    bus.AddCodeRedeemSuccessfullyListener(this, &AnalyticsEvents::OnCodeRedeemed);
    bus.AddProductWasBought2Listener(this, &AnalyticsEvents::OnProductWasBought2);
    bus.AddMonsterAwakeListener(this, &AnalyticsEvents::OnMosterAwaked);
    bus.AddPlayerOnLoginResourcesEventRewardClaimedListener(this,
                                                            &AnalyticsEvents::PlayerOnLoginResourcesEventRewardClaimed);
    bus.AddPlayerOnLoginItemsEventRewardClaimedListener(this, &AnalyticsEvents::OnPlayerLoginItemsEventRewardClaimed);
    bus.AddPlayerNameChangedListener(this, &AnalyticsEvents::PlayerNameWasChanged);
    bus.AddSocialNetworkConnectedListener(this, &AnalyticsEvents::OnSocialNetworkConnected);
    bus.AddRuneWasUpgradedListener(this, &AnalyticsEvents::OnRuneWasUpgraded);
    bus.AddRunePutOnListener(this, &AnalyticsEvents::OnRunePutOn);
    bus.AddRuneTakenOffListener(this, &AnalyticsEvents::OnRuneTakenOff);
    bus.AddRuneWasSoldListener(this, &AnalyticsEvents::OnRuneWasSold);
    bus.AddArenaOverListener(this, &AnalyticsEvents::OnArenaOver);
    // The four screen-opening events differ only in name, so small lambdas route them to one
    // shared sender. They capture the hub's pointer and must be gone from the bus before the hub
    // is.
    bus.AddOpenFAQListener(this, [this](PlayerInfo* info) { SendLevelOnly("OpenFAQ", info); });
    bus.AddOpenAllHeroesListener(this, [this](PlayerInfo* info) { SendLevelOnly("OpenAllHeroes", info); });
    bus.AddOpenShopListener(this, [this](PlayerInfo* info) { SendLevelOnly("OpenShop", info); });
    bus.AddOpenInviteFriendListener(this, [this](PlayerInfo* info) { SendLevelOnly("OpenInviteFriend", info); });
}

void AnalyticsEvents::SendEvent(const std::string& name, JsonValue& parameters)
{
    // Keys can be set only on an object, so anything else, such as an array or a number, is
    // replaced by an empty object and its content is dropped.
    if (!parameters.is_object())
        parameters = JsonValue::object();
    // The map belongs to the caller and keeps these two entries after the call. Values the caller
    // stored under the same names are overwritten.
    parameters["platform"] = std::string(Game::Utils::AssetBundles::Utility::GetPlatformNameForAssets());
    parameters["version"] = std::string(CurrentBundleVersion::version);
    m_Backends.sdk.TrackEvent(name, parameters);
    m_Backends.engine.CustomEvent(name, parameters);
}

void AnalyticsEvents::SendEvent(const std::string& name)
{
    // The other overload needs a map it can write to, so an event without parameters still carries
    // platform and version.
    JsonValue parameters = JsonValue::object();
    SendEvent(name, parameters);
}

void AnalyticsEvents::SendTutorialEvent(const std::string& eventName)
{
    // The prefix keeps tutorial steps apart from other events: "Start" is sent as "Tut2_Start".
    SendEvent("Tut2_" + eventName);
}

void AnalyticsEvents::SendCustomEvent(const std::string& eventName)
{
    SendEvent(eventName);
}

// Takes the event name from the caller, so bus purchases and direct calls share one set of keys.
// The balances are those the player holds at the time of the call; whether they already include
// the purchase depends on when the caller reports it.
void AnalyticsEvents::SendPurchaseEvent(const std::string& name, const std::string& bundleId, const PlayerInfo& player)
{
    JsonValue p = JsonValue::object();
    p["inappId"] = bundleId;
    AddLevel(p, player);
    p[CRYSTALS_LEFT] = Balance(player, ResourceType::Magic);
    p["gemsLeft"] = Balance(player, ResourceType::Gems);
    p["energyLeft"] = Balance(player, ResourceType::Energy);
    p["arenaEnergyLeft"] = Balance(player, ResourceType::ArenaEnergy);
    p["arenaPoints"] = Balance(player, ResourceType::ArenaPoints);
    p["arenaRating"] = Balance(player, ResourceType::ArenaRating);
    SendEvent(name, p);
}

void AnalyticsEvents::SendWrongAccEvent(const std::string& saveId, const std::string& prefsId)
{
    if (_wrongAcc)
        return;
    // The flag is raised before sending and is not lowered again in this hub, so later calls are
    // dropped even if they bring different ids.
    _wrongAcc = true;
    JsonValue p = {{"saveId", saveId}, {"prefsId", prefsId}};
    SendEvent("WrongAcc", p);
}

void AnalyticsEvents::IdentityPlayer(const std::string& id, const std::optional<Properties>& properties)
{
    // The engine's analytics receives only a real id; an empty one would replace the id it already
    // has.
    if (!id.empty())
        m_Backends.engine.SetUserId(id);
    // New properties replace the stored set as a whole and are not merged with it. Without any,
    // the stored set stays, or an empty one is created so that the code below can dereference it.
    if (properties)
        m_D = properties;
    else if (!m_D)
        m_D = Properties{};
    // With no id now or earlier there is nobody to identify. The properties were stored above, so
    // a later call with an id and no properties still sends them.
    if (id.empty() && m_LastPlayerId.empty())
        return;
    if (!id.empty())
        m_LastPlayerId = id;
    const std::string email = Game::Utils::PlayerPrefsHelper::GetVesknetEmail().value_or(std::string());
    // An e-mail given by the caller wins over the stored preference. The added one goes into the
    // remembered set, so PlayerProperties shows it as well.
    if (!email.empty() && !m_D->contains("email"))
        (*m_D)["email"] = email;
    JsonValue props = JsonValue::object();
    for (const auto& [key, value] : *m_D)
        props[key] = value;
    // By now the remembered id is the one just passed or, for an empty argument, the previous one.
    // The same properties go out with the identification and again as an update.
    m_Backends.sdk.Identify(m_LastPlayerId, props);
    m_Backends.sdk.UpdateProperties(props);
}

void AnalyticsEvents::OnApplicationPaused(bool paused)
{
    m_Backends.sdk.SetSessionPaused(paused);
}

void AnalyticsEvents::CheaterGems(const PlayerInfo& player, int gemsCount)
{
    JsonValue p = JsonValue::object();
    AddLevel(p, player);
    // Reports the count handed in, not the player's current balance, though the key is the one
    // used for balances elsewhere.
    p["gemsLeft"] = gemsCount;
    SendEvent("CheaterGems", p);
}

void AnalyticsEvents::CheaterMagic(const PlayerInfo& player, int magicCount)
{
    JsonValue p = JsonValue::object();
    AddLevel(p, player);
    p[CRYSTALS_LEFT] = magicCount;
    SendEvent("CheaterMagic", p);
}

void AnalyticsEvents::PlanetWasSelected(int planetNum, int difficulty, int close)
{
    JsonValue p = {{"Planet", planetNum}, {"Difficulty", difficulty}, {"Close", close}};
    SendEvent("PlanetWasSelected", p);
}

void AnalyticsEvents::FriendsWereInvited(int count)
{
    JsonValue p = {{"count", count}};
    SendEvent("FriendsInvited", p);
}

void AnalyticsEvents::OnQuestCompleted(QuestBase* quest)
{
    if (!quest)
        return;
    // The quest id goes under "q_Id" here and under "QuestId" in the claim event, so a query over
    // both needs both keys.
    JsonValue p = {{"q_Id", quest->m_QuestId}};
    SendEvent("QuestComplete", p);
}

// A null player means no event and no log entry. The name must be a valid string, as it is turned
// into a std::string.
void AnalyticsEvents::SendLevelOnly(const char* name, PlayerInfo* info)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    AddLevel(p, *info);
    SendEvent(name, p);
}

void AnalyticsEvents::OnMonsterSummoned(const MonsterList& monsters, Summon* summon)
{
    // The player is taken from the first monster and used for the whole list. An empty list, a
    // null first entry or a monster without a player ends the report with an error.
    PlayerInfo* player = !monsters.empty() && monsters.front() ? monsters.front()->GetPlayerInfo() : nullptr;
    if (!player)
    {
        Engine::Log::Error("Analytics: player info is missing for a summon");
        return;
    }
    // Each monster gets its own event: a summon of ten sends ten, with the same player's level and
    // balances repeated in each. Null entries after the first are skipped.
    for (const MyMonster* monster : monsters)
    {
        if (!monster)
            continue;
        JsonValue p = JsonValue::object();
        AddLevel(p, *player);
        p["scrollName"] = summon ? summon->m_Name : std::string();
        p["creatureGrade"] = monster->GetGrade();
        p["monsterName"] = monster->GetName();
        p["scrollLeft"] = ScrollLeft(summon, *player);
        p[CRYSTAL_LEFT] = Balance(*player, ResourceType::Magic);
        p["gemsLeft"] = Balance(*player, ResourceType::Gems);
        SendEvent("Summon", p);
    }
}

void AnalyticsEvents::OnQuestClaimed(QuestBase* quest, PlayerInfo* info)
{
    if (!quest || !info)
        return;
    JsonValue p = JsonValue::object();
    p["QuestId"] = quest->m_QuestId;
    AddLevel(p, *info);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    p["energyLeft"] = Balance(*info, ResourceType::Energy);
    // The type is sent as its name, which keeps the report readable without the enum's numbers.
    p["q_type"] = ToStringCached(quest->m_QuestType);
    SendEvent("QuestClaimed", p);
}

void AnalyticsEvents::ScoreEventRewardWasClaimed(PlayerInfo* info, const Shared<Game::Events::ScoresEvent>& ev,
                                                 int index)
{
    if (!info || !ev)
        return;
    JsonValue p = JsonValue::object();
    p["eventName"] = ev->EventName();
    AddLevel(p, *info);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    p["energyLeft"] = Balance(*info, ResourceType::Energy);
    p["index"] = index;
    SendEvent("ScoreEventClaimed", p);
}

void AnalyticsEvents::OnMonsterPowerUp(MyMonster* monster, int levelBefore, int count)
{
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (!player)
    {
        Engine::Log::Error("Analytics: player info is missing for a power-up");
        return;
    }
    JsonValue p = JsonValue::object();
    AddLevel(p, *player);
    p["creatureName"] = monster->GetName();
    p["creatureGrade"] = monster->GetGrade();
    p["creatureLevelbefore"] = levelBefore;
    // The monster already has its new level when this runs, so the old one has to come in as a
    // parameter: levelBefore 5 and a current level of 8 report 5 and 8.
    p["creatureLevelafter"] = monster->GetLevel();
    p["creaturesCount"] = count;
    p["creatureLeft"] = static_cast<int>(player->GetAllMonsters().size());
    p[CRYSTAL_LEFT] = Balance(*player, ResourceType::Magic);
    p["gemsLeft"] = Balance(*player, ResourceType::Gems);
    SendEvent("PowerUp", p);
}

void AnalyticsEvents::OnMonsterEvolved(MyMonster* monster)
{
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (!player)
    {
        Engine::Log::Error("Analytics: player info is missing for an evolution");
        return;
    }
    JsonValue p = JsonValue::object();
    AddLevel(p, *player);
    p["creatureName"] = monster->GetName();
    p["creatureGrade"] = monster->GetGrade();
    // Counts the monsters the player has at this moment; the cast turns the container's unsigned
    // size into the plain int used for the other numbers.
    p["creatureLeft"] = static_cast<int>(player->GetAllMonsters().size());
    p[CRYSTAL_LEFT] = Balance(*player, ResourceType::Magic);
    p["gemsLeft"] = Balance(*player, ResourceType::Gems);
    SendEvent("Evolve", p);
}

void AnalyticsEvents::OnMatchOver(int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo* info,
                                  LevelDrop* drop, int, int duration, bool gaveUp, float currXSpeed, bool isAutoPlay)
{
    // Tested before the player, so matches of other modes end here quietly and a missing player is
    // logged for boss fights only.
    if (mode != GameMode::BossFight)
        return;
    if (!info)
    {
        Engine::Log::Error("Analytics: player info is missing for a finished match");
        return;
    }
    JsonValue p = JsonValue::object();
    AddLevel(p, *info);
    // The level, its dungeon and its difficulty may each be absent. The keys are still written,
    // with an empty name or 0, so the event keeps its shape.
    const Dungeon* dungeon = level ? level->GetDungeon() : nullptr;
    p["StoryName"] = dungeon ? dungeon->m_DungeonName : std::string();
    p["difficultyLevel"] =
        level && level->m_DungeonDifficulty ? static_cast<int>(level->m_DungeonDifficulty->m_Difficulty) : 0;
    p["StoryLevel"] = level ? level->m_LevelOrder : 0;
    p["EnergyLeft"] = Balance(*info, ResourceType::Energy);
    // With victoryTeam 1 and myTeam 1 the result is 1, or 2 if the player gave up.
    p["result"] = MatchResultCode(gaveUp, victoryTeam == myTeam);
    p["duration"] = duration;
    p["currXSpeed"] = currXSpeed;
    p["autoPlay"] = isAutoPlay ? 1 : 0;
    // The drop adds its own entries to the same object, so this has to happen before the event is
    // sent. Without a drop those entries are simply absent.
    if (drop)
        drop->AddDropForAnalytics(p);
    SendEvent("LevelComplete", p);
}

void AnalyticsEvents::OnLevelUp(PlayerInfo* info, int, int timeSec)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    AddLevel(p, *info);
    // The time arrives in seconds and is passed on unconverted; the amount of the level change is
    // not reported.
    p["spendTime"] = timeSec;
    p[CRYSTAL_LEFT] = Balance(*info, ResourceType::Magic);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    SendEvent("NewLevel", p);
}

void AnalyticsEvents::OnCodeRedeemed(const std::string& code, const ProductList&, PlayerInfo* info)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    p["code"] = code;
    AddLevel(p, *info);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    p["energyLeft"] = Balance(*info, ResourceType::Energy);
    SendEvent("Promocode", p);
}

void AnalyticsEvents::OnProductWasBought2(ShopBundle* bundle, PlayerInfo* info)
{
    if (!bundle || !info)
        return;
    // Only bundles priced in game resources have a price to inspect. For other bundles the cast
    // gives null and the event is "Buy2".
    const auto* priced = dynamic_cast<const BundleInGameResources*>(bundle);
    // The first entry of the price decides: ArenaPoints first gives "BuyArena", while Gems first
    // gives "Buy2" even if ArenaPoints follow. The emptiness test must stay ahead of front(),
    // which is undefined on an empty list.
    const bool arena =
        priced && !priced->m_Price.Empty() && priced->m_Price.Resources().front().m_Type == ResourceType::ArenaPoints;
    SendPurchaseEvent(arena ? "BuyArena" : "Buy2", bundle->m_ProductBundleId, *info);
}

void AnalyticsEvents::OnMosterAwaked(MyMonster* monster)
{
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (!player)
        return;
    // Pairs each report key with the balance it shows. The keys are spelled out, so renaming an
    // enum value leaves the reports unchanged.
    static constexpr std::pair<const char*, ResourceType> ESSENCES[] = {
        {"FireEssence", ResourceType::Elem_Fire},   {"WaterEssence", ResourceType::Elem_Water},
        {"EarthEssence", ResourceType::Elem_Earth}, {"AirEssence", ResourceType::Elem_Air},
        {"DarkEssence", ResourceType::Elem_Dark},   {"LightEssence", ResourceType::Elem_Light},
        {"MagicEssence", ResourceType::Elem_Magic},
    };
    JsonValue p = JsonValue::object();
    p["creatureName"] = monster->GetName();
    p["creatureGrade"] = monster->GetGrade();
    for (const auto& [key, type] : ESSENCES)
        p[key] = Balance(*player, type);
    AddLevel(p, *player);
    p[CRYSTALS_LEFT] = Balance(*player, ResourceType::Magic);
    p["gemsLeft"] = Balance(*player, ResourceType::Gems);
    SendEvent("Awake", p);
}

void AnalyticsEvents::SendLoginEvent(const char* name, PlayerInfo* info, const Game::Events::PlayerEvent& ev)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    p["eventName"] = ev.EventName();
    AddLevel(p, *info);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    p["energyLeft"] = Balance(*info, ResourceType::Energy);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    // An event without a parent sends no "parentName" key at all, rather than an empty one.
    if (ev.Info() && ev.Info()->Parent)
        p["parentName"] = ev.Info()->Parent->EventName;
    SendEvent(name, p);
}

void AnalyticsEvents::PlayerOnLoginResourcesEventRewardClaimed(PlayerInfo* info,
                                                               const Shared<Game::Events::OnLoginResourcesEvent>& ev)
{
    // The event is dereferenced for the call, so null has to stop here; a null player is caught in
    // SendLoginEvent.
    if (ev)
        SendLoginEvent("OnLoginResources", info, *ev);
}

void AnalyticsEvents::OnPlayerLoginItemsEventRewardClaimed(PlayerInfo* info,
                                                           const Shared<Game::Events::OnLoginItemsEvent>& ev)
{
    if (ev)
        SendLoginEvent("OnLoginItems", info, *ev);
}

void AnalyticsEvents::PlayerNameWasChanged(PlayerInfo* info)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    p["playerName"] = info->GetPlayerName();
    AddLevel(p, *info);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    SendEvent("ChangeName", p);
}

void AnalyticsEvents::OnSocialNetworkConnected(
    PlayerInfo* info, const Shared<Game::Network::Orvandel::BindNetworkServiceResponse>& response)
{
    // A refused bind or sign-up is announced on the same event: only a success counts as connected.
    if (!info || !response || response->Error != VeskErrors::NoError)
        return;
    JsonValue p = JsonValue::object();
    p["social"] = ToStringCached(response->Network);
    AddLevel(p, *info);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    SendEvent("SocialNetworkConnected", p);
}

void AnalyticsEvents::OnRuneWasUpgraded(PlayerInfo* info, MyMonster* monster, const RunePtr& rune)
{
    // Only levels divisible by three are reported: 3, 6 and 9 send an event, 4 and 5 do not. The
    // null tests come first because the level is read through the pointer.
    if (!info || !rune || rune->Level() % 3 != 0)
        return;
    JsonValue p = JsonValue::object();
    AddRune(p, *rune);
    // A rune in storage has no wearer: its name is left empty.
    p["creatureName"] = monster ? monster->GetName() : std::string();
    AddLevel(p, *info);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    SendEvent("RuneWasUpgraded", p);
}

void AnalyticsEvents::OnRunePutOn(PlayerInfo* info, MyMonster* monster, const RunePtr& rune)
{
    // Putting a rune on sends no Magic balance; taking one off does, which is the only difference
    // in content between the two events.
    SendRuneOnMonster("RunePutOn", info, monster, rune, false);
}

void AnalyticsEvents::OnRuneTakenOff(PlayerInfo* info, MyMonster* monster, const RunePtr& rune)
{
    SendRuneOnMonster("RuneTakenOff", info, monster, rune, true);
}

void AnalyticsEvents::SendRuneOnMonster(const char* name, PlayerInfo* info, MyMonster* monster, const RunePtr& rune,
                                        bool withMagic)
{
    // Unlike an upgrade, both events need a wearer, so a null monster drops the report.
    if (!info || !monster || !rune)
        return;
    JsonValue p = JsonValue::object();
    AddRune(p, *rune);
    AddCreature(p, *monster);
    AddLevel(p, *info);
    if (withMagic)
        p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    SendEvent(name, p);
}

void AnalyticsEvents::OnRuneWasSold(PlayerInfo* info, const RunePtr& rune)
{
    if (!info || !rune)
        return;
    JsonValue p = JsonValue::object();
    AddRune(p, *rune);
    AddLevel(p, *info);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    SendEvent("RuneWasSold", p);
}

void AnalyticsEvents::OnArenaOver(int victoryTeam, PlayerInfo* info, bool gaveUp, int duration, float currXSpeed,
                                  bool isAutoPlay)
{
    if (!info)
        return;
    JsonValue p = JsonValue::object();
    // No own team is passed for arena matches, so team 0 counts as the player's side: victoryTeam
    // 0 gives 1, another team gives 0, and giving up gives 2 either way.
    p["result"] = MatchResultCode(gaveUp, victoryTeam == 0);
    AddLevel(p, *info);
    p["gemsLeft"] = Balance(*info, ResourceType::Gems);
    p[CRYSTALS_LEFT] = Balance(*info, ResourceType::Magic);
    p["arenaEnergyLeft"] = Balance(*info, ResourceType::ArenaEnergy);
    p["arenaPoints"] = Balance(*info, ResourceType::ArenaPoints);
    p["arenaRating"] = Balance(*info, ResourceType::ArenaRating);
    p["duration"] = duration;
    p["currXSpeed"] = currXSpeed;
    p["autoPlay"] = isAutoPlay ? 1 : 0;
    SendEvent("OnArenaOver", p);
}

} // namespace Game::Analytics
