#pragma once

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "foundation/events/EventManager.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/IMainWindow.h"

#include <map>
#include <string>
#include <vector>

namespace Engine
{
class Camera;
}

/// A stand-in window that counts its hooks and presses, takes the main or the battle window's part when asked, and
/// records what the manager's services hand the result, dungeon and conflict windows.
class StandInWindow : public RUI::GUIWindow,
                      public RUI::IMainWindow,
                      public RUI::IBattleWindow,
                      public RUI::IMatchOverWindow,
                      public RUI::IDungeonsWindow,
                      public RUI::IConflictWindow
{
public:
    std::vector<RUI::BossBar> m_BossBars;
    int m_Shows = 0;
    int m_Hides = 0;
    int m_Actions = 0;
    int m_Enters = 0;
    int m_DataCalls = 0;
    int m_RectChanges = 0;
    std::vector<RUI::PageType> m_Pages;
    std::vector<int> m_HorizontalPages;
    /// Run from InShow, to try an opening inside a transition.
    std::function<void()> m_OnShow;

    RUI::GUIButtonBase* Action() const { return m_Action.Get(); }

    void InShow() override
    {
        ++m_Shows;
        if (m_OnShow)
            m_OnShow();
    }
    void InHide() override { ++m_Hides; }
    void EnterPressed() override { ++m_Enters; }
    void WindowRectWasChanged() override { ++m_RectChanges; }
    void SetData(const std::any& meta, bool delayed) override
    {
        GUIWindow::SetData(meta, delayed);
        ++m_DataCalls;
    }
    void InInitWindow() override;

    void SwitchPage(RUI::PageType page) override { m_Pages.push_back(page); }
    void SwitchFirstHorizontalContainer(int pageIndex) override { m_HorizontalPages.push_back(pageIndex); }
    void Conceal() override {}
    void Reveal() override {}
    void ConcealElements() override {}
    void RevealElements() override {}

    /// Flying rewards land on the action button, whatever their kind.
    Engine::RectTransform* GetSlotTransform(int /*slot*/) override
    {
        return m_Action ? m_Action->m_RectTransform() : nullptr;
    }
    std::vector<RUI::BossBar> GetBossHPBars() override { return m_BossBars; }
    void ShowNewLevel(const DungeonLevel&, int) override {}
    void ShowText(const std::string&) override {}

    void PrepareMatchOver(MatchResult result, const LevelDrop*, const DungeonLevel*) override { m_Result = result; }
    void PrepareArenaOver(MatchResult result, const LevelDrop*) override { m_Result = result; }
    void SetStoryCompleteResult(StoryCompleteResult result) override { m_StoryResult = result; }
    void SetLType(DungeonType type) override { m_LType = type; }
    void ShowConflictWindow(const RUI::BindConflict& data) override { m_OtherAccount = data.m_OtherAccount; }
    MatchResult m_Result = MatchResult::None;
    StoryCompleteResult m_StoryResult = StoryCompleteResult::None;
    DungeonType m_LType = DungeonType::Count;
    std::string m_OtherAccount;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "StandInWindow"; }

private:
    Engine::Handle<RUI::GUIButtonBase> m_Action;
};

/// The hub as the windows see it.
class StandInHost : public RUI::IGuiHost
{
public:
    Game::Main::EventManager m_Bus;
    bool m_EventMessages = true;
    int m_ArenaCancels = 0;
    int m_Practices = 0;
    int m_MessageSounds = 0;
    std::map<RUI::PageType, bool> m_PageCameras;

    Game::Main::EventManager* GetEventManager() override { return &m_Bus; }
    /// The profile the windows act on, when a test gives one.
    PlayerInfo* m_Player = nullptr;
    PlayerInfo* GetPlayerInfo() override { return m_Player; }
    bool CanShowEventMessages() const override { return m_EventMessages; }
    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    void CancelArena() override { ++m_ArenaCancels; }
    void StartTutorialPractice() override { ++m_Practices; }
    void SetPageCamera(RUI::PageType page, bool active) override { m_PageCameras[page] = active; }
    void PlayMessageSound() override { ++m_MessageSounds; }
};

/// Steps the manager first in every frame, as the hub does.
class StandInHub : public Engine::Component
{
public:
    RUI::GUIMan* m_Manager = nullptr;
    int UpdateOrder() const override { return -100; }
    const char* TypeName() const override { return "StandInHub"; }

protected:
    void Update() override
    {
        if (m_Manager && m_Manager->IsInitialised())
            m_Manager->UpdateObject(Engine::Time::DeltaTime());
    }
};

/// The test scene: a manager over stand-in windows (the main window, three plain ones, the daily bonus, the events
/// and the battle window) and the real message box, story dialog, locker and toast from the game's content, with
/// the English texts. The hub steps the manager and hosts the windows' routines.
class WindowScene : public ContentFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A stand-in window of that type, its action at a canvas position and its canvas at a sort order.
    StandInWindow* AddStandIn(RUI::WinType type, glm::vec2 action, int sortOrder);
    template <class T>
    T* AddContentWindow(RUI::WinType type, const std::string& file)
    {
        Engine::Node* node = m_Loader->Instantiate(file);
        T* window = node->GetComponent<T>();
        m_Manager->SetWindow(type, window);
        return window;
    }
    /// The game's overlay of the flying rewards, given to the manager as the game gives it; before Start.
    RUI::GUIWindow* AddOverlay()
    {
        auto* overlay = m_Loader->Instantiate("ui/windows/Overlay.xml")->GetComponent<RUI::GUIWindow>();
        m_Manager->SetEmptyWindow(overlay);
        return overlay;
    }
    /// Installs the English texts with some more lines.
    void UseTexts(const std::map<std::string, std::string>& more);
    /// Starts the manager (its first frame) and lets the first screen check fit the windows.
    void Start();

    void Key(Engine::Key key)
    {
        Engine::Input::FeedKey(key, true);
        Step();
        Engine::Input::FeedKey(key, false);
        Step();
    }
    /// The centre of a rectangle in screen pixels (the world units of screen canvases).
    static glm::vec2 CentreOf(const Engine::RectTransform& rect);
    void ClickOn(const Engine::RectTransform& rect) { ClickPixel(CentreOf(rect)); }
    /// Resizes the screen and steps through two of the manager's once-a-second checks: the first may change the
    /// layout mode, the second fits the windows to the screen in that mode.
    void Resize(int width, int height);
    /// A click on a screen point given in pixels from the lower left.
    void ClickPixel(glm::vec2 pixel);
    std::vector<RUI::GUIWindow*> Stack() const { return m_Manager->CommonWindows(); }
    /// Draws the screen at the width (900 high) over the night sky and, with ORV_UI_SHOTS set, writes it there as
    /// name-width.png.
    Engine::Image Shoot(int width, const std::string& name);

    StandInHost m_Host;
    StandInHub* m_Hub = nullptr;
    RUI::GUIMan* m_Manager = nullptr;
    StandInWindow* m_Main = nullptr;
    StandInWindow* m_A = nullptr;
    StandInWindow* m_B = nullptr;
    StandInWindow* m_C = nullptr;
    StandInWindow* m_DailyBonus = nullptr;
    StandInWindow* m_Events = nullptr;
    StandInWindow* m_Battle = nullptr;
    Engine::Camera* m_ShotCamera = nullptr;
    /// Reads the stand-in templates of tests/ui/fixtures.
    std::unique_ptr<Engine::SceneLoader> m_StandIns;
};
