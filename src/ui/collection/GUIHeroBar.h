#pragma once

#include "engine/core/Component.h"
#include "ui/collection/HeroModelStage.h"
#include "ui/framework/WindowInterfaces.h"
#include "ui/runes/IRuneHeroBar.h"

#include <array>
#include <string>
#include <vector>

class ActiveMonster;
class ComplexToggle_New;

class MyMonster;

namespace Engine
{
class Canvas;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIAbilitiesView;
class GUIButtonBase;
class GUICheat;
class GUIMonsterButton;
class GUIMonsterInfo;
class GUIPageMonsters;
class GUIProgressBar;
class GUIRunesView;
class GUIToggleSwitcher;
class IHeroBarView;
class ITextable;
class TextButton;

/// The detail panel of the monsters page in its general mode: the chosen monster as a 3D model, its info tile,
/// experience bar and completed rune sets, four tabs (stats, abilities, awakening, runes), and the buttons that put
/// it into the battle team or take it out.
///
/// Every action and query works on the chosen *monster*, never on the tile that showed it: the page's list recycles
/// tiles as it scrolls, so a remembered tile may show another monster by the time the player presses a button.
class GUIHeroBar : public Engine::Component, public ILocalize, public IRuneHeroBar
{
public:
    enum class HeroBarType : int
    {
        HBar_General = 0,
        HBar_Abilities = 1,
        HBar_Reveal = 2,
        HBar_Runes = 3,
    };
    static constexpr int TAB_COUNT = 4;
    /// The render layer of the models the monsters page's camera sees.
    static constexpr int MODEL_LAYER = HeroModelStage::MODEL_LAYER;

    Engine::Handle<Engine::Node> m_GUIMonsterStats;
    Engine::Handle<GUIMonsterInfo> m_MonsterInfo;
    Engine::Handle<GUIProgressBar> m_MonsterExp;
    Engine::Handle<GUICheat> m_GUICheat;
    Engine::Handle<GUIToggleSwitcher> m_Switcher;
    Engine::Handle<TextButton> m_BtnActivate;
    Engine::Handle<TextButton> m_BtnDeactivate;
    Engine::Handle<GUIAbilitiesView> m_AbilitiesView;
    Engine::Handle<Engine::Node> m_AwakeBar;
    Engine::Handle<GUIRunesView> m_RuneView;
    Engine::Handle<Engine::Node> m_HeroModelView;
    /// The monsters page's camera and the turntable the model stands on.
    Engine::Handle<HeroModelStage> m_ModelStage;
    Engine::Handle<Engine::Text> m_MyMonstersCount;
    std::vector<Engine::Handle<Engine::UiImage>> m_RuneSets;

    ~GUIHeroBar() override;

    // Set-up and visibility, driven by the page.
    void Init(GUIPageMonsters& parent);
    void Show();
    void Hide();
    void SetPageActive(bool active);
    void CheckForCamera();
    void UpdateHeroBar(float deltaTime);
    void Localize() override;

    // Selection.
    void SelectMonster(GUIMonsterButton* button);
    void SetSelectedMonster(GUIMonsterButton* button);
    void ClearSelectedMonster() { SetSelectedMonster(nullptr); }
    /// The tile that now shows the chosen monster, after the list made it anew; it takes the marker.
    void SetSelectedButtonAfterUpdateScroll(GUIMonsterButton& button);
    /// The tile that showed the chosen monster left the view.
    void SelectedButtonWasReleased(const GUIMonsterButton& button);
    bool IsAnyoneSelected() const { return m_MyMonsterSelected != nullptr; }
    MyMonster* GetSelectedMonster() const { return m_MyMonsterSelected; }
    MyMonster* GetMyMonsterSelected() const override { return m_MyMonsterSelected; }
    GUIMonsterButton* SelectedTile() const { return m_SelectedMonster; }
    GUIPageMonsters* GetParent() const { return m_Parent; }
    HeroBarType OpenTab() const { return m_HeroBarType; }
    ActiveMonster* Model() const { return m_ActiveMonster; }
    bool IsShown() const { return m_ShowHero; }

    // Showing the monster.
    void ShowHero(MyMonster& monster, bool active);
    void ChangeActivatedStateForTheHero(bool active);
    void UpdateExperienceProgress(MyMonster* monster);
    void UpdateHeroRuneSet(const MyMonster* monster);

    // Bus listeners.
    void UpdateMyMonsterStats(MyMonster* monster);
    void MyMonsterActiveStateChanged(MyMonster* monster);

    void ActivateMonsterClicked(GUIButtonBase* button);
    void BarChange(ComplexToggle_New* toggle);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIHeroBar"; }

private:
    void Init();
    void SwitchPage(bool active);
    void AddTogglesToList();
    void LocalizeToggles();
    void ReturnModel();
    /// The info tile's portrait stands in for the model until the model is there to be filmed.
    void ShowPortrait(bool show);
    IHeroBarView* View(const Engine::Handle<Engine::Node>& node) const;
    std::array<IHeroBarView*, 2> Views() const;

    std::vector<ITextable*> m_AllToggles;
    GUIPageMonsters* m_Parent = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
    HeroBarType m_HeroBarType = HeroBarType::HBar_General;
    bool m_Init = true;
    bool m_ShowHero = false;
    GUIMonsterButton* m_SelectedMonster = nullptr;
    MyMonster* m_MyMonsterSelected = nullptr;
    ActiveMonster* m_ActiveMonster = nullptr;
    double m_AnimationTime = 0.0;
};

} // namespace RUI
