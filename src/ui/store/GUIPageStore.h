#pragma once

#include "engine/core/Routine.h"
#include "player/profile/ResourceType.h"
#include "ui/home/GUIPageWindow.h"

#include <memory>
#include <vector>

class PlayerInfo;
class PrefabInfo;
class ShopBundle;
class ComplexToggle_New;

namespace RUI
{

class ComplexScroll;
class GUIButtonBase;
class GUIPurchaseButton;
class GUIResources;
class GUIToggleSwitcher;
class ITextable;

/// The store page: three tabs (resources, special offers, arena offers), each the bundles of one shop page as big
/// buttons on a grid of rows and three columns by each bundle's slot. A tap asks for confirmation; a purchase
/// flies its goods from the button to the player bar, one product every half second. The arena tab also shows the
/// player's arena points.
class GUIPageStore final : public GUIPageWindow
{
public:
    enum class PageMode : int
    {
        Page_Resources = 0,
        Page_Special = 1,
        Page_Arena = 2,
    };
    static constexpr int TAB_COUNT = 3;

    static constexpr float CellsDistance = 165.0f;
    static constexpr float DistanceFromTheTop = 10.0f;
    static constexpr float DistancesBetweenCells = 20.0f;
    static constexpr float c_ElementHeight = 250.0f;
    static constexpr float c_ElementWidth = 150.0f;
    static constexpr float PRODUCT_INTERVAL = 0.5f;

    /// Where a bundle's button stands under the top centre of the content, for a button of that height.
    static glm::vec2 PlaceOf(int row, int column, float buttonHeight);
    /// The content's height for that many rows.
    static float ContentHeight(int rows);

    void InInitPage() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    /// Builds the tab's buttons; true when they stood already for that tab and the current list.
    bool CheckPageType(PageMode newMode);
    void ButtonWasClicked(GUIButtonBase* button);
    void BundleWasBought(ShopBundle* bundle, PlayerInfo* player);
    void HandleOnResourcesChanged(ResourceType type, PlayerInfo* player, int delta);
    void UpdateArenaPoints();
    void UpdateContent();
    /// A new day: the limit counts on the buttons start again.
    void DayChanged(int day);
    void CalcScroll();
    void ScrollChange(ComplexScroll* scroll);
    void ModeChange(ComplexToggle_New* toggle);

    PageMode CurrentMode() const { return m_PageMode; }
    const std::vector<GUIPurchaseButton*>& Buttons() const { return m_AllPurchases; }
    GUIToggleSwitcher* Tabs() const { return m_ToggleSwitcher.Get(); }
    GUIResources* ArenaPoints() const { return m_Resources.Get(); }
    ComplexScroll* Scroll() const { return m_Scroll.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageStore"; }

protected:
    void Awake() override;

private:
    void Init();
    void ReturnButtons();
    /// The buttons still stand for the bundles of the current list, in order.
    bool ButtonsMatchList() const;
    PlayerInfo* Player() const;
    static Engine::Routine PlayPurchaseAnimation(Engine::Handle<GUIPurchaseButton> button,
                                                 std::shared_ptr<ShopBundle> bundle, Engine::Handle<GUIPageStore> page);

    Engine::Handle<ComplexScroll> m_Scroll;
    Engine::Handle<GUIResources> m_Resources;
    Engine::Handle<GUIToggleSwitcher> m_ToggleSwitcher;
    std::vector<ITextable*> m_AllToggles;
    PageMode m_PageMode = PageMode::Page_Resources;
    bool m_Init = true;
    std::vector<GUIPurchaseButton*> m_AllPurchases;
    std::vector<std::shared_ptr<PrefabInfo>> m_Handles;
    int m_RowsCount = 0;
};

} // namespace RUI
