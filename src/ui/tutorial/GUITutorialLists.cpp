// The guided lists of the step player: what each tutorial leads the player through, step by step.
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"
#include "ui/adventure/GUIMonsterBattleInfo.h"
#include "ui/adventure/GUIMonstersInBattle.h"
#include "ui/adventure/WinBattle.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/dungeons/WinDungeons.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/TextButton.h"
#include "ui/framework/WinMessageAndQuestion.h"
#include "ui/home/GUIPageMain.h"
#include "ui/home/WinMain.h"
#include "ui/runes/GUIEquippedRunes.h"
#include "ui/runes/GUIRunesView.h"
#include "ui/runes/WinRuneUpgrade.h"
#include "ui/runes/WinRunes.h"
#include "ui/summon/EvolutionPage.h"
#include "ui/summon/GUISummonWindow.h"
#include "ui/tutorial/GUIStep.h"
#include "ui/tutorial/GUIStepClickBtn.h"
#include "ui/tutorial/GUIStepMonsterButton.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/widgets/GUIDungeonButton.h"

namespace RUI
{

namespace
{

constexpr float SUMMON_WAIT_THRESHOLD = 0.1f;
constexpr float RUNE_UPGRADE_PAUSE = 2.0f;

// A null from the manager stays null through the cast, and a window of another class gives null
// too, so callers test the result before using it.
template <class T>
T* WindowOf(const GUIMan& manager, WinType type)
{
    return dynamic_cast<T*>(manager.GetWindowByType(type));
}

WinMain* Main(const GUIMan& manager)
{
    return WindowOf<WinMain>(manager, WinType::Main);
}

template <class T>
T* PageOf(const GUIMan& manager)
{
    const WinMain* main = Main(manager);
    return main ? main->GetPageByType<T>() : nullptr;
}

/// The summon window's OK, pointed at once its bottom bar takes input.
std::unique_ptr<GUIStep> SummonOk(const GUIMan& manager)
{
    auto* summon = WindowOf<GUISummonWindow>(manager, WinType::WinSummon);
    // The predicate holds a handle and tests it on each call, since the step may ask long after
    // the list was built. The 0.0 delay is below the step's 0.1 s limit, so it points on the first
    // yes.
    Engine::Handle<GUISummonWindow> window(summon);
    return std::make_unique<GUIStepClickBtn>(
        summon ? summon->OkButton() : nullptr, [window] { return window && window->CanShowHint(); }, 0.0f);
}

} // namespace

// The search does not stop at a match, so the last page of the wanted type wins. Without a main
// window or a match the step is still added, with a null target and the page type.
void GUITutorial::AddOpenPage(PageType page)
{
    GUIPageWindow* target = nullptr;
    if (const WinMain* main = Main(*m_Parent))
        for (GUIPageWindow* candidate : main->AllPages())
            if (candidate && candidate->PType() == page)
                target = candidate;
    AddStep(std::make_unique<GUIStepOpenPage>(target, page));
}

void GUITutorial::AddSwitchToggle(GUIToggleSwitcher* switcher, int index)
{
    // The range test has to come before the cast to size_t, which would turn -1 into a huge index.
    // With three toggles, index 2 is the last one accepted and 3 leaves the toggle null. Unlike
    // AddClick, this adds a step even then.
    ComplexToggle_New* toggle = nullptr;
    if (switcher && index >= 0 && index < switcher->ToggleCount())
        toggle = switcher->m_Toggles[static_cast<std::size_t>(index)].Get();
    AddStep(std::make_unique<GUIStepSwitchToggle>(toggle, true));
}

// A step left out shortens the list, so the index of a later step depends on which buttons were
// found when the list was built.
void GUITutorial::AddClick(GUIButtonBase* button)
{
    // A press on a control the layout lacks would lock the screen for good: the list goes on without it.
    if (!button)
    {
        Engine::Log::Info("A tutorial step has no button and is left out");
        return;
    }
    AddStep(std::make_unique<GUIStepClickBtn>(button));
}

void GUITutorial::PrepareSummonTutorial(Callback callback, float delay)
{
    // This comes before any AddStep, which discards its step when there is no list. The panel's
    // button is looked up now, while the list is built; GUIStepSummon looks for its tile only once
    // it is the current step, and then every frame.
    InitializeTutorial(std::move(callback), true);
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    EvolutionPage* panel = monsters ? monsters->EvolutionPanel() : nullptr;
    if (delay > SUMMON_WAIT_THRESHOLD)
        AddStep(std::make_unique<GUIStepWait>(delay, true));
    AddOpenPage(PageType::Monsters);
    AddSwitchToggle(monsters ? monsters->m_ToggleSwitcher.Get() : nullptr,
                    static_cast<int>(GUIPageMonsters::PageMode::Page_Summon));
    AddStep(std::make_unique<GUIStepSummon>(monsters, ResourceType::CommonScroll));
    AddClick(panel ? panel->m_BtnSummon.Get() : nullptr);
    AddStep(SummonOk(*m_Parent));
}

void GUITutorial::PrepareSuperAttackTutorial(Callback callback)
{
    // Passing false keeps the open windows, because the panel to press belongs to the battle
    // window looked up next.
    InitializeTutorial(std::move(callback), false);
    const auto* battle = WindowOf<WinBattle>(*m_Parent, WinType::Battle);
    const GUIMonstersInBattle* panels = battle ? battle->MonstersInfo() : nullptr;
    // The list stays empty here, as it does when no panel is active. The next PlayTutorial call
    // then finishes it at once and runs the callback.
    if (!panels)
        return;
    // Only the first active panel gets a step; the return ends the search there.
    for (const auto& panel : panels->MonsterInfos())
        if (panel && panel->GetNode().ActiveSelf())
        {
            AddClick(panel.Get());
            return;
        }
}

void GUITutorial::PrepareHeroActivationTutorial(Callback callback, const std::string& monsterName)
{
    InitializeTutorial(std::move(callback), true);
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    GUIHeroBar* bar = monsters ? monsters->HeroBar() : nullptr;
    AddOpenPage(PageType::Monsters);
    AddSwitchToggle(monsters ? monsters->m_ToggleSwitcher.Get() : nullptr,
                    static_cast<int>(GUIPageMonsters::PageMode::Page_General));
    // The name is resolved when the step runs: the first listed monster with that name is taken,
    // or any tile of the page when none has it. The step keeps its own copy of the string.
    AddStep(std::make_unique<GUIStepSelectMonster>(monsters, monsterName));
    AddClick(bar ? bar->m_BtnActivate.Get() : nullptr);
    // The press on the activate button does not end the list; this last step must complete before
    // the callback runs.
    AddStep(std::make_unique<GUIStepActivateMonster>(m_Parent->GetEventManager()));
}

void GUITutorial::PreparePowerUpTutorial(Callback callback, const std::string& monsterName,
                                         const std::string& materialName)
{
    InitializeTutorial(std::move(callback), true);
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    EvolutionPage* panel = monsters ? monsters->EvolutionPanel() : nullptr;
    auto* question = WindowOf<WinMessageAndQuestion>(*m_Parent, WinType::WinMessageAndQuestion);
    AddOpenPage(PageType::Monsters);
    AddSwitchToggle(monsters ? monsters->m_ToggleSwitcher.Get() : nullptr,
                    static_cast<int>(GUIPageMonsters::PageMode::Page_Evolution));
    // Two selections in a row, first the monster and then its material. Their order matters, since
    // each step waits for its own press before the next one starts.
    AddStep(std::make_unique<GUIStepSelectMonster>(monsters, monsterName));
    AddStep(std::make_unique<GUIStepSelectMonster>(monsters, materialName));
    AddClick(panel ? panel->m_BtnPower.Get() : nullptr);
    AddClick(question ? question->ButtonYes() : nullptr);
    AddStep(SummonOk(*m_Parent));
    AddClick(monsters ? monsters->ExitButton() : nullptr);
}

// Needs a list made by InitializeTutorial. The rune view is reset immediately, while the list is
// being built, whereas the page, tile and tab presses wait for their turn. A null monster adds no
// selection step and so relies on the hero bar's current choice.
void GUITutorial::AddToMonsterRunes(MyMonster* monster)
{
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    GUIHeroBar* bar = monsters ? monsters->HeroBar() : nullptr;
    // The runes tab opens on the set groups with no worn slot chosen.
    if (GUIRunesView* view = bar ? bar->m_RuneView.Get() : nullptr)
    {
        view->ShowGroups();
        view->DeselectLeftRuneSlotByDefault();
    }
    AddOpenPage(PageType::Monsters);
    AddSwitchToggle(monsters ? monsters->m_ToggleSwitcher.Get() : nullptr,
                    static_cast<int>(GUIPageMonsters::PageMode::Page_General));
    if (monster)
        AddStep(std::make_unique<GUIStepSelectMonster>(monsters, monster));
    AddSwitchToggle(bar ? bar->m_Switcher.Get() : nullptr, static_cast<int>(GUIHeroBar::HeroBarType::HBar_Runes));
}

void GUITutorial::PrepareRuneEngraveTutorial(Callback callback, MyMonster* monster,
                                             std::shared_ptr<Game::Main::Rune> rune)
{
    InitializeTutorial(std::move(callback), true);
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    GUIHeroBar* bar = monsters ? monsters->HeroBar() : nullptr;
    GUIRunesView* view = bar ? bar->m_RuneView.Get() : nullptr;
    auto* runes = WindowOf<WinRunes>(*m_Parent, WinType::Rune);
    auto* question = WindowOf<WinMessageAndQuestion>(*m_Parent, WinType::WinMessageAndQuestion);
    AddToMonsterRunes(monster);
    // The condition covers both pointers, as the rune's type is read only when view and rune are
    // set; otherwise AddClick gets null and leaves the step out.
    AddClick(view && rune ? view->GetRuneGroupButton(rune->GetRuneType()) : nullptr);
    // Rune icons are pooled, so this step looks its button up while it runs instead of taking a
    // pointer now. It also shares ownership of the rune, which therefore lives as long as the
    // step.
    AddStep(std::make_unique<GUIStepRune>(view, rune));
    AddClick(runes ? runes->GetEngraveButton() : nullptr);
    AddClick(question ? question->ButtonYes() : nullptr);
}

void GUITutorial::PrepareRuneUpgradeTutorial(Callback callback)
{
    GUIPageMonsters* monsters = PageOf<GUIPageMonsters>(*m_Parent);
    GUIHeroBar* bar = monsters ? monsters->HeroBar() : nullptr;
    MyMonster* monster = bar ? bar->GetSelectedMonster() : nullptr;
    // Both early exits come before InitializeTutorial: a list already running is left alone, and
    // the callback runs inside this call instead of after a last step.
    if (!monster)
    {
        Engine::Log::Info("No monster selected for Rune Upgrade");
        if (callback)
            callback();
        return;
    }
    std::shared_ptr<Game::Main::Rune> rune;
    // Takes the first non-empty entry in the order GetActiveRunes gives; later runes are not
    // considered.
    for (const auto& worn : monster->GetActiveRunes())
        if (worn)
        {
            rune = worn;
            break;
        }
    if (!rune)
    {
        Engine::Log::Info("No rune for Monster for Rune Upgrade");
        if (callback)
            callback();
        return;
    }
    InitializeTutorial(std::move(callback), true);
    GUIRunesView* view = bar->m_RuneView.Get();
    auto* runes = WindowOf<WinRunes>(*m_Parent, WinType::Rune);
    auto* upgrade = WindowOf<WinRuneUpgrade>(*m_Parent, WinType::RuneUpgrade);
    // Null because the monster was read from the hero bar's own selection, so no tile has to be
    // pressed.
    AddToMonsterRunes(nullptr);
    GUIButtonBase* slotButton = nullptr;
    if (GUIEquippedRunes* equipped = view ? view->EquippedRunes() : nullptr)
    {
        // The rune's slot number is shifted down by one for the lookup: a rune in slot 1 asks for
        // Slot(0), one in slot 6 for Slot(5).
        if (GUIRuneSlot* slot = equipped->Slot(rune->Slot() - 1))
            slotButton = slot->m_Btn.Get();
    }
    AddClick(slotButton);
    AddClick(runes ? runes->GetPowerUpButtonOnEngradedRunes() : nullptr);
    GUIButtonBase* powerUp = upgrade ? upgrade->PowerUpButton() : nullptr;
    // The same button is used for two rounds. A round whose rune cannot be upgraded is passed over
    // when its step activates, yet the 2.0 pause after it is a step of its own and still plays.
    AddStep(std::make_unique<GUIRunePowerUp>(powerUp, upgrade));
    AddStep(std::make_unique<GUIStepWait>(RUNE_UPGRADE_PAUSE, false));
    AddStep(std::make_unique<GUIRunePowerUp>(powerUp, upgrade));
    AddStep(std::make_unique<GUIStepWait>(RUNE_UPGRADE_PAUSE, false));
}

void GUITutorial::PrepareStoryTutorial(Callback callback, const std::string& storyName, const std::string& storyLevel)
{
    InitializeTutorial(std::move(callback), true);
    auto* home = PageOf<GUIPageMain>(*m_Parent);
    auto* dungeons = WindowOf<WinDungeons>(*m_Parent, WinType::Dungeons);
    AddOpenPage(PageType::Game);
    AddClick(home ? home->m_BtnDungeon.Get() : nullptr);
    // The story and level buttons are looked up while their steps run, so they need not exist yet.
    // Both names are copied into the steps, and the caller's strings may go once this returns.
    AddStep(std::make_unique<GUIStepDungStory>(dungeons, storyName));
    AddStep(std::make_unique<GUIStepDungStoryLevel>(dungeons, storyLevel));
}

// Without the planet button the list holds just the page step, and the callback runs after that
// one.
void GUITutorial::PrepareStoryHint(Callback callback)
{
    InitializeTutorial(std::move(callback), true);
    auto* home = PageOf<GUIPageMain>(*m_Parent);
    AddOpenPage(PageType::Game);
    AddClick(home ? home->m_PlanetButton.Get() : nullptr);
}

// The callback may be null, as MakeHintForBossButton passes it; Finish and SkipList test it before
// the call.
void GUITutorial::PrepareBossHint(Callback callback)
{
    InitializeTutorial(std::move(callback), true);
    auto* home = PageOf<GUIPageMain>(*m_Parent);
    AddOpenPage(PageType::Game);
    AddClick(home ? home->m_BtnMeetZuzu.Get() : nullptr);
}

} // namespace RUI
