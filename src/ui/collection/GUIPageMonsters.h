#pragma once

#include "player/profile/ResourceType.h"
#include "ui/framework/WidgetInterfaces.h"
#include "ui/home/GUIPageWindow.h"
#include "ui/summon/IEvolutionPageHost.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class ComplexToggle_New;
class MyMonster;
class PlayerInfo;
class Summon;

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class GUIHeroBar;
class GUIMonsterButton;
class GUINotification;
class GUIScrollInfo;
class GUIToggleSwitcher;
class EvolutionPage;
class VeskScroll;

/// The monsters page of the main window: the player's monsters (or the summon scrolls) in a recycling list beside
/// the panel of the current mode. Its own tab bar picks the mode: the hero bar beside the monsters, the summon
/// panel beside the scrolls, or the power-up and evolution panel beside the monsters.
///
/// The list recycles its tiles, so the page and its panels remember monsters and summons, never tiles: whenever a
/// tile is made it takes the marker of the monster it shows, and the panel that chose that monster gets it.
class GUIPageMonsters : public GUIPageWindow, public IScrollHost, public IEvolutionPageHost
{
public:
    enum class PageMode : int
    {
        Page_General = 0,
        Page_Summon = 1,
        Page_Evolution = 2,
    };
    static constexpr int MODE_COUNT = 3;
    static constexpr int c_MonsterWidth = 100;
    static constexpr int c_MonsterHeight = 100;
    static constexpr int c_ScrollWidth = 220;
    static constexpr int c_ScrollHeight = 80;
    static constexpr int c_Border = 5;
    static constexpr int c_Displacement = 5;
    /// The more-slots tile shows only with more monsters than this.
    static constexpr int MORE_SLOTS_MIN_MONSTERS = 10;
    /// Young players see the count of their summon scrolls on the tab, up to this level as shown.
    static constexpr int NOTIFICATION_MAX_LEVEL = 5;

    Engine::Handle<VeskScroll> m_Scroll;
    Engine::Handle<GUIHeroBar> m_HeroBar;
    /// The panel of the summon and evolution modes.
    Engine::Handle<EvolutionPage> m_EvolutionPage;
    Engine::Handle<GUIToggleSwitcher> m_ToggleSwitcher;
    Engine::Handle<GUIButtonBase> m_ElementsBtn;
    std::vector<Engine::Handle<GUINotification>> m_BottomBarNotification;

    // Page hooks.
    void InInitPage() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    // The list's host.
    PrefabObjectUI* ShowScrollElement(int dataIndex, int visIndex, VeskScroll& scroll) override;
    void HideScrollElement(int index, VeskScroll& scroll) override;
    void ClearScrollElements(VeskScroll& scroll) override;
    float GetScale() override;

    // The evolution panel's host.
    GUIMan* GetWindows() override;
    GUIMonsterButton* FindMonsterTile(const MyMonster& monster) override { return GetMonsterButton(&monster); }
    GUIMonsterButton* FindSummonTile(const Summon& summon) override;

    // What the tutorial asks for: visible tiles only, searched from the first in view.
    GUIMonsterButton* GetMonsterButton(const MyMonster* monster) const;
    GUIMonsterButton* GetAnyMonsterButton() const;
    GUIMonsterButton* GetMonsterButtonByName(std::string_view name) const;
    GUIScrollInfo* GetSummonScrollButton(ResourceType type) const;
    /// Scrolls the list so that the monster's tile, or the first scroll tile of that kind, is in view; false when
    /// the list does not hold it.
    bool ScrollMonsterIntoView(const MyMonster& monster);
    bool ScrollSummonIntoView(ResourceType type);

    void SetNewMode(PageMode newMode);
    void UpdateMonsters(PlayerInfo* player, bool clear);
    void UpdateScrolls(PlayerInfo* player);
    void SelectMonster(GUIButtonBase* button);
    void OnElementsClicked(GUIButtonBase* button);
    void UpdateSlotsLabel(PlayerInfo* player);
    void SetNotification();
    void ModeChange(ComplexToggle_New* toggle);

    // Bus listeners.
    void MonstersUpdated(PlayerInfo* player) { UpdateMonsters(player, true); }
    void UpdateMyMonster(MyMonster* monster);
    void UpdateMyMonsterWithDelta(MyMonster* monster, int /*delta*/) { UpdateMyMonster(monster); }
    void MonsterEvolved(MyMonster* monster);
    void UpdateMyMonsterExperience(MyMonster* monster, int delta);
    void NewScrollMonsterWasSummoned(const std::vector<MyMonster*>& monsters, Summon* summon);
    void NewMonsterWasSummoned(const std::vector<MyMonster*>& monsters);
    void MyMonsterActiveStateChanged(MyMonster* monster);
    void AdditionalSlotsWereBought(PlayerInfo* player);
    void OnResourcesChanged(ResourceType type, PlayerInfo* player, int delta);
    void PlayerWasLoaded(PlayerInfo* player);

    PageMode Mode() const { return m_PageMode; }
    EvolutionPage* EvolutionPanel() const { return m_EvolutionPage.Get(); }
    GUIHeroBar* HeroBar() const { return m_HeroBar.Get(); }
    std::span<GUIMonsterButton* const> VisibleMonsters() const { return m_VisibleMonsters; }
    std::span<GUIScrollInfo* const> VisibleScrolls() const { return m_VisibleScrolls; }
    std::span<MyMonster* const> ListedMonsters() const { return m_MyMonsters; }
    std::span<Summon* const> ListedScrolls() const { return m_Scrolls; }
    bool HasMoreSlotsTile() const { return m_MoreSlotsTile; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageMonsters"; }

protected:
    void Awake() override;

private:
    PlayerInfo* Player() const;
    void OneTimeWiring();
    void ShowSubWindowsForMode(PageMode mode);
    void TrySelectAndShowAnyMonster();
    GUIMonsterButton* MakeMonsterTile(int dataIndex);
    GUIScrollInfo* MakeScrollTile(int dataIndex);
    /// Puts the markers of the hero bar or the panel on a tile that shows a monster.
    void MarkTile(GUIMonsterButton& tile);
    void RefreshScrollCounts();
    void ScrollIndexIntoView(int index);
    void ReleaseMonsterTile(GUIMonsterButton* tile);
    void ReleaseScrollTile(GUIScrollInfo* tile);

    PageMode m_PageMode = PageMode::Page_General;
    std::vector<ITextable*> m_AllToggles;
    bool m_Init = true;
    bool m_FirstTime = true;
    bool m_Subscribed = false;
    bool m_UpdateMonstersScroll = false;
    bool m_MoreSlotsTile = false;
    std::vector<MyMonster*> m_MyMonsters;
    std::vector<Summon*> m_Scrolls;
    std::vector<GUIMonsterButton*> m_VisibleMonsters;
    std::vector<GUIScrollInfo*> m_VisibleScrolls;
};

} // namespace RUI
