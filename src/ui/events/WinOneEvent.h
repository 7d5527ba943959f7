#pragma once

#include "foundation/time/VeskTime.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <memory>
#include <string>
#include <vector>

class PlayerInfo;
class PrefabInfo;
class QuestBase;
namespace Game::Events
{
class ScoresEvent;
}
namespace Engine
{
class Sprite;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIEventBar;
class GUIQuestBar;

/// One scores event: its title, story and picture, the time left, today's points against the daily limit and the
/// total, the event's quests as quest rows and its point tiers as reward rows. Opened from the events list and from
/// the home page's strip; a day change closes it.
class WinOneEvent : public GUIWindow, public IOneEventWindow
{
public:
    /// Seconds between countdown refreshes.
    static constexpr float UpdateDelay = 1.0f;
    /// Room below the reward rows, so that the last one scrolls clear of the edge.
    static constexpr float BOTTOM_PADDING = 16.0f;
    /// What the reward rows' background adds to their height.
    static constexpr float REWARDS_FRAME = 10.0f;

    Engine::Handle<Engine::Text> m_Header;
    Engine::Handle<Engine::Text> m_TimeLeft;
    Engine::Handle<Engine::Text> m_Story;
    Engine::Handle<Engine::Text> m_TimeLeftLabel;
    Engine::Handle<Engine::Text> m_TasksHeader;
    Engine::Handle<Engine::Text> m_EarnedTodayHeader;
    Engine::Handle<Engine::Text> m_EarnedTotalHeader;
    Engine::Handle<Engine::Text> m_EarnedTodayText;
    Engine::Handle<Engine::Text> m_EarnedTotalText;
    Engine::Handle<Engine::Text> m_RewardsHeader;
    Engine::Handle<Engine::UiImage> m_MainImage;
    /// The scroll's content, which grows with the rows.
    Engine::Handle<Engine::RectTransform> m_Scroll;
    Engine::Handle<Engine::RectTransform> m_DailyQuestsTrm;
    Engine::Handle<Engine::RectTransform> m_ScoresAndRewardsTrm;
    Engine::Handle<Engine::RectTransform> m_RewardsImage;
    Engine::Handle<Engine::RectTransform> m_RewardsTrm;
    Engine::Handle<Engine::RectTransform> m_IconForFlyingResources;
    std::vector<Engine::Handle<Engine::UiImage>> m_EvetIcons;

    /// The event's point icon, shared with the rows.
    static std::shared_ptr<Engine::Sprite> m_EventIconSprite;

    bool OpenWithEvent(const Game::Events::ScoresEventInfo* eventInfo, PrepareType windowAction) override;
    Engine::RectTransform* IconForFlyingResources() override { return m_IconForFlyingResources.Get(); }
    void ShowImage(const std::string& imageName);
    void UpdateTimers();

    void QuestClaimed(QuestBase* quest, PlayerInfo* player);
    void OnDayChanged(int day);

    std::vector<GUIQuestBar*> QuestRows() const;
    std::vector<GUIEventBar*> RewardRows() const;
    const std::string& CurrentImageName() const { return m_CurrentImageName; }

    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinOneEvent"; }

protected:
    void OnDestroy() override;

private:
    void Fill(const Game::Events::ScoresEventInfo& info, const std::shared_ptr<Game::Events::ScoresEvent>& ev,
              PlayerInfo& player);
    void PlaceQuests(const Game::Events::ScoresEventInfo& info, PlayerInfo& player);
    void PlaceRewards(const Game::Events::ScoresEventInfo& info, const std::shared_ptr<Game::Events::ScoresEvent>& ev);
    void GiveRowsBack();
    void Listen(bool on);

    /// The event of the latest opening, shown once the window shows.
    const Game::Events::ScoresEventInfo* m_EventInfo = nullptr;
    std::shared_ptr<Game::Events::ScoresEvent> m_Event;
    VeskTime::DateTime m_EventEndTime{};
    float m_NextUpdateTime = 0.0f;
    std::string m_CurrentImageName;
    std::vector<std::shared_ptr<PrefabInfo>> m_DailyQuests;
    std::vector<std::shared_ptr<PrefabInfo>> m_EventRewards;
    bool m_Listening = false;
};

} // namespace RUI
