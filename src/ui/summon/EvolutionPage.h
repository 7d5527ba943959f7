#pragma once

#include "engine/core/Component.h"
#include "foundation/assets/ReusableClass.h"
#include "player/balance/Price.h"
#include "ui/framework/WidgetInterfaces.h"

#include <array>
#include <memory>
#include <vector>

class MyMonster;
class PlayerInfo;
class PrefabInfo;
class Summon;

namespace Game::Main
{
class EventManager;
}
namespace Engine
{
class Canvas;
class Node;
class Text;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class GUIButtonWithPrice;
class GUIEvolutionButton;
class GUIMan;
class GUIMonsterButton;
class GUIProgressBar;
class GUIStarsController;
class GUISummonWindow;
class IEvolutionPageHost;

/// The working panel of the monsters page in its summon and evolution modes. In summon mode the player picks a
/// scroll tile and buys one or ten summons; in evolution mode the first monster picked is the main monster and the
/// next ones fill five material slots, with the price and the level the power-up will reach, or, once the main
/// monster stands at its grade's top level, the evolve price and the grade the materials must have. The panel
/// checks almost nothing: the profile refuses what is not allowed, and the refusal leaves the choice as it was.
class EvolutionPage : public Engine::Component
{
public:
    static constexpr int SlotCount = 5;

    Engine::Handle<GUIEvolutionButton> m_MainSlot;
    Engine::Handle<Engine::Node> m_RTrsEvolveGroup;
    Engine::Handle<GUIButtonWithPrice> m_BtnSummon;
    Engine::Handle<GUIButtonWithPrice> m_BtnSummon10x;
    Engine::Handle<GUIButtonWithPrice> m_BtnEvolve;
    Engine::Handle<GUIButtonWithPrice> m_BtnPower;
    Engine::Handle<Engine::Text> m_SummonHint;
    Engine::Handle<Engine::Text> m_EvolveHint;
    Engine::Handle<Engine::Text> m_NextLabel;
    Engine::Handle<Engine::Text> m_LevelToLevelLabel;
    Engine::Handle<GUIStarsController> m_Stars;
    Engine::Handle<GUIProgressBar> m_PowerUpExp;
    /// The five material slots in slot order: laid out in the panel, or else taken from the pool into the group.
    std::vector<Engine::Handle<GUIEvolutionButton>> m_AllEvolutionSlots;

    /// Wires the slots and the bus once; the host is the monsters page.
    void Init(IEvolutionPageHost& parent);
    void Localize();
    void Show(bool show);
    void SetPageActive(bool active);
    bool IsShown() const { return m_Shown; }

    void OpenSummonWindow(PlayerInfo& player);
    void OpenEvolutionWindow(PlayerInfo& player);
    void SetSummon(bool active);

    /// A monster tile tapped in evolution mode.
    void SelectMonster(GUIMonsterButton& button);
    /// A scroll tile tapped in summon mode, with the offer it shows.
    void SelectScroll(GUIMonsterButton& button, Summon& summon);
    /// With clear, the main monster and the scroll are dropped too; the materials always are.
    void ClearAnySelections(bool clear);

    MyMonster* GetMyMonsterSelected() const { return m_MyMonsterSelected.Get(); }
    std::array<MyMonster*, SlotCount> GetMyMonsterSelectedMaterials() const;
    Summon* GetSummonSelected() const { return m_SelectedSummon; }
    /// Gives a tile the page has just made the marker of what it shows: main, material or none.
    void MarkTile(GUIMonsterButton& tile);
    void MarkSummonTile(GUIMonsterButton& tile, const Summon& summon);

    void MainSlotWasClicked(GUIButtonBase* button);
    void EvolveButtonWasClicked(GUIButtonBase* button);
    void EvolveButtonClicked(int index);
    /// Opens the chances table for the chosen scroll summon; the layout binds the chances button to it.
    void ButtonChances();
    /// Gives pooled material slots back.
    void TryReturnEvolutionSlots();

    void SummonBtnClicked(GUIButtonBase* button);
    void SummonBtnClicked10x(GUIButtonBase* button);
    void PowerUpBtnClicked(GUIButtonBase* button);
    void EvolveBtnClicked(GUIButtonBase* button);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "EvolutionPage"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GetEvolutionSlots();
    void SetSelectedMonster(GUIMonsterButton* button);
    void SetSelectedMaterial(MyMonster* monster, int index);
    void SetSelectedScroll(GUIMonsterButton* button, Summon* summon);
    void ClearSelectedMaterials();
    void PrepareForEvolution();
    void PreparePowerUpFace();
    void SetAddExperienceFromPowerUp(int exp);
    void RecomputePowerUp();
    void ShowFaces(bool evolve, bool power);
    void BuySummons(int count);
    void AskToConfirm(void (EvolutionPage::*confirmed)());
    void PowerUpConfirmed();
    void EvolveConfirmed();
    void MyMonsterLevelChanged(MyMonster* monster, int delta);
    std::vector<MyMonster*> MaterialsInOrder();
    /// The marker on the tile that shows this monster now.
    void Unmark(MyMonster* monster);
    void Mark(MyMonster* monster, GUIPrefabs prefabType);
    GUISummonWindow* SummonWindow() const;
    GUIMan* Windows() const;

    IEvolutionPageHost* m_Parent = nullptr;
    PlayerInfo* m_PlayerInfo = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
    bool m_Shown = false;
    Price m_EvolvePrice;
    Price m_PowerPrice;
    ReusableRef<MyMonster> m_MyMonsterSelected;
    std::array<ReusableRef<MyMonster>, SlotCount> m_MyMonsterSelectedMaterials;
    Summon* m_SelectedSummon = nullptr;
    Game::Main::EventManager* m_Bus = nullptr;
    std::vector<std::shared_ptr<PrefabInfo>> m_SlotInfos;
};

} // namespace RUI
