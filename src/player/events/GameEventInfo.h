#pragma once

#include "player/balance/Item.h"
#include "player/balance/Price.h"
#include "player/events/EventTiming.h"
#include "player/events/IEventIcons.h"
#include "player/profile/ResourceType.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Events
{

enum class GameEventType : int
{
    Complex = 0,
    OnLoginResources = 1,
    FreeDungeonEnter = 2,
    Multiplier = 3,
    OpenedDungeon = 4,
    PointsRewardedQuestEvent = 5,
    PointsDependedQuestEvent = 6,
    OnLoginItems = 7,
    SpecialOffer = 8,
};

inline constexpr std::string_view GAME_EVENT_TYPE_NAMES[] = {
    "Complex",       "OnLoginResources",         "FreeDungeonEnter",         "Multiplier",
    "OpenedDungeon", "PointsRewardedQuestEvent", "PointsDependedQuestEvent", "OnLoginItems",
    "SpecialOffer"};
constexpr std::span<const std::string_view> EnumNames(GameEventType)
{
    return GAME_EVENT_TYPE_NAMES;
}

enum class ComplexEventType : int
{
    None = 0,
    DailyBonus = 1,
    BundleEvent = 2,
    ScoresEvent = 3,
};

inline constexpr std::string_view COMPLEX_EVENT_TYPE_NAMES[] = {"None", "DailyBonus", "BundleEvent", "ScoresEvent"};
constexpr std::span<const std::string_view> EnumNames(ComplexEventType)
{
    return COMPLEX_EVENT_TYPE_NAMES;
}

/// Global runs for everyone while its timing is on; Local only once started for the player.
enum class GameEventVisibility : int
{
    Global = 0,
    Local = 1,
};

inline constexpr std::string_view GAME_EVENT_VISIBILITY_NAMES[] = {"Global", "Local"};
constexpr std::span<const std::string_view> EnumNames(GameEventVisibility)
{
    return GAME_EVENT_VISIBILITY_NAMES;
}

/// A timed-event definition of the Events list. Read-only, except that a Local definition takes the timing of
/// the player's copy.
class GameEventInfo
{
public:
    using Children = std::vector<std::shared_ptr<GameEventInfo>>;

    explicit GameEventInfo(GameEventType type) : m_GameEventType(type) {}
    virtual ~GameEventInfo() = default;
    GameEventInfo(const GameEventInfo&) = delete;
    GameEventInfo& operator=(const GameEventInfo&) = delete;

    bool IsGoingOn() const { return Enable && Timing && Timing->IsGoingOn(); }
    /// The event's icon from the general table; none without an icon name.
    virtual IEventIcons::SpritePtr GetIconSprite(const IEventIcons& icons) const
    {
        return m_IconName ? icons.GetGestureSprite(*m_IconName) : nullptr;
    }
    /// A player's copy lends a Local definition its window; the list's own timing is kept beside it.
    void UpdateTiming(std::shared_ptr<EventTiming> timing)
    {
        // The first timing a definition gets is its own.
        if (!m_ListTimingKept && Timing)
        {
            m_ListTiming = Timing;
            m_ListTimingKept = true;
        }
        Timing = std::move(timing);
    }
    /// The timing as the list gave it, whatever window a copy lent the definition since.
    const EventTiming* GetListTiming() const { return m_ListTimingKept ? m_ListTiming.get() : Timing.get(); }
    /// The length of a local start in days: the list's own days, else one day per child of a Complex
    /// definition, else one.
    float GetLocalLength() const;
    void SetParent(GameEventInfo* parent) { Parent = parent; }
    /// Stores the children and becomes their parent.
    void SetChildren(std::optional<Children> children);

    bool Enable = true;
    bool NeedSaveToHistory = false;
    GameEventInfo* Parent = nullptr;
    std::shared_ptr<EventTiming> Timing;
    GameEventType GetGameEventType() const { return m_GameEventType; }
    GameEventVisibility m_GameEventVisibility = GameEventVisibility::Global;
    std::string EventName;
    std::optional<std::string> m_IconName;
    std::optional<std::string> m_Description;
    std::optional<Children> Events;

private:
    GameEventType m_GameEventType;
    std::shared_ptr<EventTiming> m_ListTiming;
    bool m_ListTimingKept = false;
};

class ComplexEventInfo : public GameEventInfo
{
public:
    ComplexEventInfo() : GameEventInfo(GameEventType::Complex) {}

    ComplexEventType m_ComplexEventType = ComplexEventType::None;
    /// Children repeat every day of the window; otherwise child k runs on day k.
    bool IsDaily = false;
};

class ScoresEventInfo : public ComplexEventInfo
{
public:
    struct Reward
    {
        int NeededPoints = 0;
        Price Resources;
        std::vector<std::shared_ptr<Item>> Items;
    };

    ScoresEventInfo() { m_ComplexEventType = ComplexEventType::ScoresEvent; }

    bool HasDailyLimit() const { return DailyPointsMax != -1; }
    bool HasMaxLimit() const { return MaxPoints != -1; }
    int GetDailyLimit() const { return DailyPointsMax; }
    int GetMaxLimit() const { return MaxPoints; }

    int DailyPointsMax = -1;
    int MaxPoints = -1;
    /// Ascending by needed points.
    std::vector<Reward> Rewards;
    std::string m_ImageName;
    std::optional<std::string> m_ScoresIconName;
};

class OnLoginResourcesEventInfo : public GameEventInfo
{
public:
    OnLoginResourcesEventInfo() : GameEventInfo(GameEventType::OnLoginResources) {}
    Price Resources;
};

class OnLoginItemsEventInfo : public GameEventInfo
{
public:
    OnLoginItemsEventInfo() : GameEventInfo(GameEventType::OnLoginItems) {}
    std::vector<std::shared_ptr<Item>> Items;
};

class MultiplierEventInfo : public GameEventInfo
{
public:
    MultiplierEventInfo() : GameEventInfo(GameEventType::Multiplier) {}
    bool HasMultiplier(ResourceType type) const { return m_Multipliers.contains(static_cast<int>(type)); }
    /// Throws std::out_of_range for a kind without a factor: ask HasMultiplier first.
    float GetMultiplier(ResourceType type) const { return m_Multipliers.at(static_cast<int>(type)); }

    std::map<int, float> m_Multipliers;
};

class FreeDungeonEnterEventInfo : public GameEventInfo
{
public:
    FreeDungeonEnterEventInfo() : GameEventInfo(GameEventType::FreeDungeonEnter) {}
    std::vector<std::string> Dungeons;
    /// The list was empty or absent.
    bool All = true;
};

class OpenedDungeonEventInfo : public GameEventInfo
{
public:
    OpenedDungeonEventInfo() : GameEventInfo(GameEventType::OpenedDungeon) {}
    std::vector<std::string> Dungeons;
};

class PointsRewardedQuestEventInfo : public GameEventInfo
{
public:
    PointsRewardedQuestEventInfo() : GameEventInfo(GameEventType::PointsRewardedQuestEvent) {}
    int QuestId = 0;
};

class PointsDependedQuestEventInfo : public GameEventInfo
{
public:
    PointsDependedQuestEventInfo() : GameEventInfo(GameEventType::PointsDependedQuestEvent) {}
    int QuestId = 0;
};

class SpecialOfferEventInfo : public GameEventInfo
{
public:
    SpecialOfferEventInfo() : GameEventInfo(GameEventType::SpecialOffer) {}
    /// An offer's icon is a resource picture.
    IEventIcons::SpritePtr GetIconSprite(const IEventIcons& icons) const override
    {
        return m_IconName ? icons.GetIcon(*m_IconName) : nullptr;
    }
    std::vector<std::string> Products;
};

/// The installed catalogue of definitions, absent until a parsed Events list is installed.
class GameEventsManager
{
public:
    using Events = std::vector<std::shared_ptr<GameEventInfo>>;

    /// Keeps the parsed list itself; no list (one that could not be read) leaves the catalogue absent.
    void LoadEvents(std::shared_ptr<const Events> events) { m_Events = std::move(events); }
    /// nullptr while absent.
    const Events* GetEvents() const { return m_Events.get(); }
    /// The first definition of the name (case-sensitive), or nullptr.
    GameEventInfo* GetEventByName(const std::string& name) const;

private:
    std::shared_ptr<const Events> m_Events;
};

} // namespace Game::Events
