#pragma once

#include "ui/framework/GUIWindow.h"
#include "ui/framework/IMainWindow.h"

#include <memory>
#include <vector>

class ComplexToggle_New;
class MyMonster;
class PlayerInfo;

namespace Engine
{
class UiImage;
struct Sprite;
} // namespace Engine

namespace RUI
{

class GUIPageContainer;
class GUIPageWindow;
class ScreenLocker;
class GUIPlayerInfo;
class RotationFrame;
class TextToggle;

/// The window at the bottom of the stack: the player bar over the five pages of the home screens. The wide layout
/// shows three containers side by side (store and monsters | home | quests and social), the narrow one a single
/// five-tab container; only the current layout's set is active, and each container keeps its last page.
class WinMain : public GUIWindow, public IMainWindow
{
public:
    static constexpr int PAGE_COUNT = 5;

    std::shared_ptr<Engine::Sprite> m_IcoStore;
    std::shared_ptr<Engine::Sprite> m_IcoMonster;
    std::shared_ptr<Engine::Sprite> m_IcoGame;
    std::shared_ptr<Engine::Sprite> m_IcoQuests;
    std::shared_ptr<Engine::Sprite> m_IcoSocial;
    /// Store and monsters | home | quests and social, in this order: a page's place here is its page type.
    std::vector<Engine::Handle<GUIPageContainer>> m_HorizContainers;
    std::vector<Engine::Handle<GUIPageContainer>> m_VertContainers;
    Engine::Handle<GUIPlayerInfo> m_Profile;
    /// Covers the planet behind every page but the home page.
    Engine::Handle<Engine::UiImage> m_VerticalModeBackImage;
    /// The team-slot picker's overlay, above every page and tab bar.
    Engine::Handle<ScreenLocker> m_ScreenLocker;
    /// Drag areas that turn the monster model on show and the main scene.
    Engine::Handle<RotationFrame> m_ModelFrame;
    Engine::Handle<RotationFrame> m_MainFrame;

    /// A control hook: keeps the window invisible whatever the manager asks.
    static void ChangeForceHide() { s_ForceHideWindow = !s_ForceHideWindow; }
    static bool ForceHideWindow() { return s_ForceHideWindow; }

    template <class T>
    T* GetPageByType() const
    {
        for (GUIPageWindow* page : m_AllPages)
            if (auto* typed = dynamic_cast<T*>(page))
                return typed;
        return nullptr;
    }
    const std::vector<GUIPageWindow*>& AllPages() const { return m_AllPages; }
    const std::vector<TextToggle*>& HorizontalToggles() const { return m_HorizontalToggles; }
    const std::vector<TextToggle*>& VerticalToggles() const { return m_VerticalToggles; }
    /// The containers of the current layout.
    const std::vector<Engine::Handle<GUIPageContainer>>* ShownContainers() const { return m_ShownContainers; }
    void PageChange(PageType /*page*/) {}
    /// The tab that opens a page in the layout on screen; null where the page has none (the wide home page).
    ComplexToggle_New* GetToggleForPage(PageType page) const;
    /// Shows the planet and lets the player choose the team slot the monster goes to.
    void OfferSlotsToPlaceMonster(MyMonster& monster, PlayerInfo& player);

    // IMainWindow.
    void SwitchPage(PageType page) override;
    void SwitchFirstHorizontalContainer(int pageIndex) override;
    void Reveal() override;
    void Conceal() override;
    void RevealElements() override;
    void ConcealElements() override;
    Engine::RectTransform* GetSlotTransform(int slot) override;
    void WindowsWereInitialised() override;

    // Window hooks.
    void InInitWindow() override;
    void InFitToGameMode(GUIGameMode mode) override;
    void InShow() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;
    void EscapePressed() override;
    void EnterPressed() override;
    void SetWindowActive(bool active) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinMain"; }

private:
    void BuildPages();
    void WireRotationFrames();
    void CollectToggles(const std::vector<Engine::Handle<GUIPageContainer>>& set, std::vector<TextToggle*>& toggles);
    std::shared_ptr<Engine::Sprite> IconOf(int page) const;
    bool HomePageVisible() const;

    std::vector<GUIPageWindow*> m_AllPages;
    std::vector<TextToggle*> m_HorizontalToggles;
    std::vector<TextToggle*> m_VerticalToggles;
    const std::vector<Engine::Handle<GUIPageContainer>>* m_ShownContainers = nullptr;
    const std::vector<Engine::Handle<GUIPageContainer>>* m_HiddenContainers = nullptr;
    static inline bool s_ForceHideWindow = false;
};

} // namespace RUI
