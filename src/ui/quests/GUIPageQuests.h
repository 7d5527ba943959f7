#pragma once

#include "player/quests/QuestTypes.h"
#include "ui/framework/VeskScroll.h"
#include "ui/home/GUIPageWindow.h"

#include <array>
#include <memory>
#include <vector>

class ComplexToggle_New;
class PlayerInfo;
class PrefabInfo;
class QuestBase;
class TaskBase;

namespace Engine
{
class Canvas;
class GraphicRaycaster;
class Text;
} // namespace Engine

namespace RUI
{

class GUIMan;
class GUINotification;
class GUIQuestBar;
class GUIStoryScroll;
class GUIToggleSwitcher;
class ITextable;

/// The quests page: daily quests, the story map and achievements behind three tabs. Dailies and achievements are
/// rows of a recycling list, sorted claimable first, then by progress, claimed last; the caption shows the time
/// until the dailies renew or how many were claimed. Count badges follow the completed, unclaimed quests per list
/// and in total on the main window's tab bars.
class GUIPageQuests final : public GUIPageWindow, public IScrollHost
{
public:
    static constexpr int c_MonsterWidth = 470;
    static constexpr int c_MonsterHeight = 90;
    static constexpr int TAB_COUNT = 3;
    /// Badges per list: the timed events' quests are reset and removed without a claim, so they are not counted.
    static constexpr int BADGE_TYPES = 4;

    /// The list a tab shows.
    static QuestListType GetQuestListType(int tab);
    /// Claimable first, then by falling progress, claimed last: -1 when a goes first, 1 when b does, 0 for equal.
    static int CompareQuests(const QuestBase& a, const QuestBase& b);

    void InInitPage() override;
    void InShow() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    // IScrollHost
    PrefabObjectUI* ShowScrollElement(int dataIndex, int visIndex, VeskScroll& scroll) override;
    void HideScrollElement(int index, VeskScroll& scroll) override;
    void ClearScrollElements(VeskScroll& scroll) override;
    float GetScale() override;

    void QuestListChange(ComplexToggle_New* toggle);
    void UpdateQuestList_New(QuestListType type);
    void SortQuests();
    void UpdateLabel();
    void SetScrollVisible(bool visible);
    void SetNotification();
    /// The first visible row that shows this very quest.
    GUIQuestBar* GetVisibleQuestBar(const QuestBase* quest) const;
    void UpdateQuest(QuestBase* quest);

    // Bus listeners
    void PlayerWasLoaded(PlayerInfo* player);
    void NewQuestWasAdded(QuestBase* quest, PlayerInfo* player);
    void QuestClaimed(QuestBase* quest, PlayerInfo* player);
    void QuestCompleted(QuestBase* quest, PlayerInfo* player);
    void ResetQuest(QuestBase* quest, PlayerInfo* player);
    void TaskProgressUpdated(TaskBase* task, PlayerInfo* player);

    GUIMan* Manager() const;
    QuestListType CurrentList() const { return m_CurrQuestListType; }
    const std::vector<QuestBase*>& Quests() const { return m_Quests; }
    const std::vector<GUIQuestBar*>& VisibleBars() const { return m_VisibleQuestBars; }
    int TotalCount() const { return m_TotalQuestsCount; }
    int CountOf(QuestListType type) const;
    GUIStoryScroll* StoryScroll() const { return m_StoryScroll.Get(); }
    GUIToggleSwitcher* Tabs() const { return m_ToggleSwitcher.Get(); }
    Engine::Text* NewDayTimer() const { return m_NewDayTimer.Get(); }
    Engine::Text* NewDayLabel() const { return m_NewDayLabel.Get(); }
    VeskScroll* Scroll() const { return m_Scroll.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageQuests"; }

private:
    PlayerInfo* Player() const;
    void CountChanged(QuestBase* quest, int delta);

    Engine::Handle<GUIToggleSwitcher> m_ToggleSwitcher;
    Engine::Handle<VeskScroll> m_Scroll;
    Engine::Handle<Engine::Text> m_NewDayLabel;
    Engine::Handle<Engine::Text> m_NewDayTimer;
    Engine::Handle<GUINotification> m_BottomBarNotification1;
    Engine::Handle<GUINotification> m_BottomBarNotification2;
    std::vector<Engine::Handle<GUINotification>> m_NotificationByType;
    Engine::Handle<GUIStoryScroll> m_StoryScroll;
    std::vector<ITextable*> m_AllToggles;
    Engine::Canvas* m_ScrollCanvas = nullptr;
    Engine::GraphicRaycaster* m_Raycaster = nullptr;
    std::vector<int> m_NotificationsCountByType;
    int m_TotalQuestsCount = 0;
    QuestListType m_CurrQuestListType = QuestListType::DailyQuests;
    bool m_FirstTime = true;
    int m_LastTimeForQuestReset = 0;
    bool m_Loaded = false;
    std::vector<QuestBase*> m_Quests;
    bool m_NeedToResort = false;
    std::vector<GUIQuestBar*> m_VisibleQuestBars;
    std::vector<std::shared_ptr<PrefabInfo>> m_Handles;
};

} // namespace RUI
