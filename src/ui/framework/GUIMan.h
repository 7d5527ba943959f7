#pragma once

#include "engine/core/Component.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/types/GameMode.h"
#include "foundation/types/MatchResult.h"
#include "player/profile/ResourceType.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"
#include "ui/framework/WindowInterfaces.h"
#include "ui/framework/WindowTypes.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class VeskErrors : int;
namespace Engine
{
class UiImage;
}
class PlayerInfo;
namespace Game::Main
{
class EventManager;
}

namespace RUI
{

class GUIButtonBase;
class GUISmallMessage;
class GUITutorial;
class IGuiHost;
class IMainWindow;

/// The window manager: owns every window of the game, keeps the open ones in a stack and opens and closes them one
/// transition at a time, queues windows that announce themselves for later, decides the layout mode and refits the
/// windows when the screen changes, and forwards the device keys to the window on top. Its Show… operations fill a
/// particular window and open it with a fixed prepare type.
class GUIMan final : public Engine::Component, public IUpdate
{
public:
    using Callback = std::function<void()>;

    static constexpr int c_HorScreenWidth = 1500;
    static constexpr int c_HorScreenHeight = 900;
    static constexpr int c_VertScreenWidth = 500;
    static constexpr int c_VertScreenHeight = 900;
    static constexpr float c_ScrSizeCheckDelay = 1.0f;
    static constexpr float c_DelayedWindowsInterval = 1.0f;

    /// One queued window.
    struct WindowInfo
    {
        Engine::Handle<GUIWindow> m_Window;
        std::any m_Meta;
    };

    // Shared by all users, read by the windows and the camera rig.
    static GUIGameMode m_GUIGameMode() { return s_GUIGameMode; }
    static inline int m_CurrScreenWidth = 0;
    static inline int m_CurrScreenHeight = 0;
    /// Back to the state before any manager ran (tests, a new run).
    static void ResetShared();

    /// Places a window in the table, for scenes assembled from window templates in code.
    void SetWindow(WinType type, GUIWindow* window);
    void SetEmptyWindow(GUIWindow* window) { m_EmptyWindow = window; }
    void SetSmallMessage(GUISmallMessage* toast);

    void Init(IGuiHost& gameMan);
    bool IsInitialised() const { return m_Initialised; }
    void UpdateObject(float deltaTime) override;

    // Transitions.
    bool OpenWindow(GUIWindow* windowToOpen, PrepareType currPrepareType, bool animateCurr, bool animateNext);
    bool OpenWindow(WinType windowType, PrepareType currPrepareType, bool animateCurr, bool animateNext,
                    Callback closeClb);
    void CloseWindow(GUIWindow* window, PrepareType currPrepareType, bool animateCurr, bool animateNext);
    void CloseAllWindowsButMain();
    void SwitchPage(PageType pageType);
    void AddDelayedWindow(GUIWindow* window, std::any metaData = {});

    // The stack.
    GUIWindow* GetWindowByType(WinType winType) const;
    GUIWindow* GetCurrentCommonWindow() const;
    GUIWindow* GetParentOfCommonWindow(const GUIWindow* window) const;
    bool isCommonWindowInStack(const GUIWindow* window) const;
    void AddCommonWindowToStack(GUIWindow* window);
    void RemoveCommonWindowFromStack(GUIWindow* window);
    bool MoveWindowOnTopOfStack(GUIWindow* window);
    bool CanOpenCommonWindowNow() const { return !m_NextCommonWindowToOpen; }
    std::vector<GUIWindow*> CommonWindows() const;
    int OpenedDelayedWindowsCount() const { return m_OpenedDelayedWindowsCount; }
    std::size_t DelayedWindowsCount() const { return m_EventWindows.size(); }

    // Layout.
    void SetGameType(GUIGameMode mode);
    void UpdateGameOrientation();
    static int GetRefWidthForCurrMode();
    static int GetRefHeightForCurrMode();
    static float GetRefAspectForCurrMode();
    static float GetScreenAspect();

    void LocalizeEverything();
    void ResetBossIndex() { m_BossIndex = 0; }
    BossBar GetBossHPBar();
    void TryReviewRequest();
    void GoToMarket();
    /// Where GoToMarket leads; unset (empty) opens nothing.
    void SetMarketAddress(std::string address) { m_MarketAddress = std::move(address); }

    IGuiHost* GetGameManager() const { return m_GameMan; }
    Game::Main::EventManager* GetEventManager() const;
    PlayerInfo* GetPlayerInfo() const;
    IMainWindow* GetMainWindow() const;
    GUISmallMessage* SmallMessage() const { return m_SmallMessage.Get(); }
    GUIWindow* EmptyWindow() const { return m_EmptyWindow.Get(); }

    /// Developer aids of the overlay.
    void TestWindow(float width);
    void ShowCommonStack() const;

    // The facade: messages and questions.
    void ShowMessage(const std::string& message);
    void ShowLocalizedMessage(const std::string& message);
    void ShowError(VeskErrors error);
    void ShowQuestion(const std::string& message, Callback yesCallback, Callback noCallback);
    void ShowQuestionAlreadyLocalized(const std::string& message, Callback yesCallback, Callback noCallback);
    void ShowAssetProblemMessage(const std::string& assetName, Callback retryCallback);
    void ShowPurchaseConfirmation(ShopBundle& bundle);
    void OfferHeroSlotsPurchase();

    // The story dialog.
    bool ShowStoryMessage(const std::string& messageText, Callback callback, int animId,
                          PrefabManager::CharacterName character);
    void AddStoryMessage(const std::string& messageText, int animId, PrefabManager::CharacterName character);
    void ShowGestureMessage(const std::string& messageText);

    // Drops and unlocks.
    bool ShowDropMessage(ResourceType type, int amount, Callback closeCallback);
    bool ShowDropMessage(MyMonster& monster, Callback closeCallback);
    bool ShowNewStory(const Dungeon& dungeon, Callback callback);
    bool ShowDifficultyComplete(const DungeonDifficulty& difficulty, Callback callback);
    void ShowPlanetDropInfo(const Dungeon& dungeon);
    void ShowProductsList(const std::vector<std::shared_ptr<ShopProduct>>& products);

    // Battle results and the battle screen.
    void ShowMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level);
    void ShowArenaOver(MatchResult result, const LevelDrop* drop);
    /// Hands the result window what the won story level unlocked; opens nothing.
    void SetStoryMatchOverMessage(StoryCompleteResult result);
    void ShowStageName(const DungeonLevel& level, int wave);
    void ShowBattleTextOnTheScreen(const std::string& text);

    // Other windows.
    void ShowOneHeroInfo(const Monster& monster);
    void ShowRuneInfo(std::shared_ptr<Game::Main::Rune> rune, Callback callback);
    void ShowEngravedRuneInfo(std::shared_ptr<Game::Main::Rune> rune, Callback callback);
    bool ShowRuneDrop(std::shared_ptr<Game::Main::Rune> rune, Callback closeCallback, bool showSell);
    bool ShowEventsWindow(Callback closeCallback);
    bool ShowDailyBonus(Callback closeCallback, PrepareType windowAction);
    /// Fills the account-conflict window from a failed bind and opens it over the current window, hiding that one.
    void ShowConflictWindow(const BindConflict& data);
    /// Opens the dungeon list on the given kind of dungeons.
    void OpenDungeonWindow(DungeonType type);

    /// The flying-resource effect from a rectangle of the screen to the display of that resource.
    void ShowDefaultResourcesCollection(ResourceType type, int count, Engine::RectTransform* rectTransform);

    /// Puts the badge of a monster (from the monsters' icon table, by its asset name) into an image.
    static void ApplyMonsterImage(const Monster& monster, Engine::UiImage* image);

    // The pointing hand of the tutorial: on the button until its first press.
    void MakeHintForButton(GUIButtonBase* btn);
    void RemoveTapHelper(GUIButtonBase* btn);

    /// The tutorial's step player, played in every step of the manager after the windows.
    void SetTutorialLogic(std::unique_ptr<IUpdate> player) { m_GUITutorial = std::move(player); }
    IUpdate* GetTutorialLogic() const { return m_GUITutorial.get(); }
    /// The game's own step player, which the manager makes at its start; null when another was installed.
    GUITutorial* GetGUITutorial() const;
    /// While held, a resize refits the windows but keeps the layout mode; the change follows once released.
    void HoldLayoutMode(bool hold) { m_HoldLayoutMode = hold; }

    // The main window's parts.
    void HideUI();
    void ShowUI();
    void HideMainUIElements();
    void ShowMainUIElements();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIMan"; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GameModeChange(GameMode mode);
    void InitWindows();
    void ShowMain();
    void CheckScreenSizeChange(float deltaTime);
    void UpdateWindows(float deltaTime);
    void UpdateDelayedWindows(float deltaTime);
    /// Every stacked window, bottom first, then the overlays that are never stacked.
    std::vector<GUIWindow*> WindowsToFit() const;
    /// The input locker's window, looked up without complaint: a scene may have none.
    GUIWindow* Locker() const;
    /// A window leaves the stack: a queued opening is counted off here, whatever the route.
    void LeaveStack(GUIWindow* window);
    class WinMessageAndQuestion* MessageBox() const;
    class WinStoryMessage* StoryDialog() const;
    template <class T>
    T* ScreenWindow(WinType type) const;
    Engine::Routine AskForReview();

    static inline GUIGameMode s_GUIGameMode = GUIGameMode::None;

    std::vector<Engine::Handle<GUIWindow>> m_AllWindows;
    Engine::Handle<GUIWindow> m_EmptyWindow;
    Engine::Handle<GUIWindow> m_WinMain;
    Engine::Handle<GUISmallMessage> m_SmallMessage;
    std::vector<Engine::Handle<GUIWindow>> m_CommonWindows;
    std::vector<Engine::Handle<GUIWindow>> m_WindowsToUpdate; ///< UpdateWindows' copy of the stack, kept for its room
    IGuiHost* m_GameMan = nullptr;
    std::vector<WindowInfo> m_EventWindows;
    int m_OpenedDelayedWindowsCount = 0;
    GUIWindow* m_NextCommonWindowToOpen = nullptr;
    float m_TimeToCheckDelayedWindows = c_DelayedWindowsInterval;
    float m_ScrSizeCheckTimeLeft = 0.0f;
    std::unique_ptr<IUpdate> m_GUITutorial;
    std::shared_ptr<PrefabManagerUI::PrefabInfoUI> m_TapHelper;
    int m_BossIndex = 0;
    std::string m_MarketAddress;
    bool m_Initialised = false;
    bool m_HoldLayoutMode = false;
    bool m_ModeChangePending = false;
};

template <class T>
T* GUIMan::ScreenWindow(WinType type) const
{
    return dynamic_cast<T*>(GetWindowByType(type));
}

} // namespace RUI
