/*
 * Drives the monsters page's detail panel: it keeps the chosen monster, its 3D model and the open
 * tab, and passes the monster on to the views that draw it. The page calls Init first, which
 * connects buttons, tabs and bus listeners; Show and Hide then switch the canvas and the camera. A
 * choice runs from SelectMonster through SetSelectedMonster, which swaps marker and model, to
 * ShowHero, which fills the views. Bus events come back through the same methods, filtered by
 * m_MyMonsterSelected. The tile pointer is kept apart from the monster pointer, because a tile may
 * be released while its monster stays chosen.
 */
#include "ui/collection/GUIHeroBar.h"

#include "battle/field/ActiveMonster.h"
#include "battle/field/IMonsterModel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"
#include "player/runes/Rune.h"
#include "player/runes/RuneSet.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/icons/IconTables.h"
#include "ui/collection/GUICheat.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/collection/IHeroBarView.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/TextButton.h"
#include "ui/home/WinMain.h"
#include "ui/runes/GUIRunesView.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIHeroBar);

namespace
{
// The order follows HeroBarType, since LocalizeToggles pairs the names with the tabs by position.
constexpr std::array<std::string_view, GUIHeroBar::TAB_COUNT> TAB_NAMES = {"HBar_General", "HBar_Abilities",
                                                                           "HBar_Reveal", "HBar_Runes"};
constexpr double FIRST_FLOURISH_DELAY = 0.2;
constexpr int FLOURISH_MIN_SECONDS = 5;
constexpr int FLOURISH_MAX_SECONDS = 9;

// Without a host the clock stands at 0, so a deadline of 0.2 set by SetSelectedMonster is not
// reached and the model plays no flourish.
double RealTime()
{
    IGuiHost* host = IGuiHost::Current();
    return host ? host->LastRealTime() : 0.0;
}

// ShowHero hides both team buttons for these types, whatever the active state passed to it.
bool CannotJoinTheTeam(const MyMonster& monster)
{
    const MobType type = monster.GetMonsterType();
    return type == MobType::Boss || type == MobType::Material;
}
} // namespace

GUIHeroBar::~GUIHeroBar()
{
    ReturnModel();
}

// Only the handles are visited. The canvas, parent, toggle list and selection are run-time state
// that Init and the selection methods fill.
void GUIHeroBar::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_GUIMonsterStats", m_GUIMonsterStats);
    v.Ref("m_MonsterInfo", m_MonsterInfo);
    v.Ref("m_MonsterExp", m_MonsterExp);
    v.Ref("m_GUICheat", m_GUICheat);
    v.Ref("m_Switcher", m_Switcher);
    v.Ref("m_BtnActivate", m_BtnActivate);
    v.Ref("m_BtnDeactivate", m_BtnDeactivate);
    v.Ref("m_AbilitiesView", m_AbilitiesView);
    v.Ref("m_AwakeBar", m_AwakeBar);
    v.Ref("m_RuneView", m_RuneView);
    v.Ref("m_HeroModelView", m_HeroModelView);
    v.Ref("m_ModelStage", m_ModelStage);
    v.Ref("m_MyMonstersCount", m_MyMonstersCount);
    v.Refs("m_RuneSets", m_RuneSets);
}

// Null comes back both for an empty handle and for a node without an IHeroBarView component, so
// callers test the result.
IHeroBarView* GUIHeroBar::View(const Engine::Handle<Engine::Node>& node) const
{
    return node ? node->GetComponent<IHeroBarView>() : nullptr;
}

// Either entry may be null. The abilities and rune views are not among them and are called through
// their own handles.
std::array<IHeroBarView*, 2> GUIHeroBar::Views() const
{
    return {View(m_GUIMonsterStats), View(m_AwakeBar)};
}

// Prepares the panel for its page. The canvas is fetched first because SetPageActive does nothing
// without it, and m_Parent must be set before CheckForCamera can turn filming on.
void GUIHeroBar::Init(GUIPageMonsters& parent)
{
    m_Canvas = GetComponent<Engine::Canvas>();
    Init();
    m_Parent = &parent;
    if (IGuiHost* host = IGuiHost::Current())
        if (Game::Main::EventManager* bus = host->GetEventManager())
        {
            bus->AddMyMonsterStatsChangedListener(this, &GUIHeroBar::UpdateMyMonsterStats);
            bus->AddMyMonsterActivatedListener(this, &GUIHeroBar::MyMonsterActiveStateChanged);
            bus->AddMyMonsterDeactivatedListener(this, &GUIHeroBar::MyMonsterActiveStateChanged);
        }
    // The nodes stay active from here on; tabs are shown and hidden through SetBlockActive, not by
    // switching these nodes.
    for (const auto* node : {&m_GUIMonsterStats, &m_AwakeBar})
        if (*node)
            (*node)->SetActive(true);
    if (m_AbilitiesView)
    {
        m_AbilitiesView->GetNode().SetActive(true);
        m_AbilitiesView->Init();
    }
    AddTogglesToList();
    for (IHeroBarView* view : Views())
        if (view)
            view->InitView(*this);
    if (m_RuneView)
    {
        m_RuneView->GetNode().SetActive(true);
        WinMain* main = parent.Parent();
        m_RuneView->Init(this, main ? main->m_MyManager() : nullptr);
    }
}

// Connects the switcher and both team buttons once. Init(parent) and Show both come here, and a
// second pass would register the callbacks again.
void GUIHeroBar::Init()
{
    // The flag reads as "still to be initialised": it starts true and is cleared by the first
    // call.
    if (!m_Init)
        return;
    m_Init = false;
    if (m_Switcher)
        m_Switcher->m_OnToggleValueChangeClbck.Add(this, &GUIHeroBar::BarChange);
    for (TextButton* button : {m_BtnActivate.Get(), m_BtnDeactivate.Get()})
        if (button)
            button->m_OnBtnClickClbck.Add(this, &GUIHeroBar::ActivateMonsterClicked);
    // The developer panel is reached by no player path.
    if (m_GUICheat)
        m_GUICheat->GetNode().SetActive(false);
}

// m_ShowHero has to be set before CheckForCamera, which reads it. The panel opens on the first
// tab.
void GUIHeroBar::Show()
{
    SetPageActive(true);
    Init();
    m_ShowHero = true;
    if (m_Switcher)
        m_Switcher->Show(0);
    CheckForCamera();
}

// The flag is cleared first so that CheckForCamera turns filming off before the model is given
// back. The chosen monster is kept; only its model goes.
void GUIHeroBar::Hide()
{
    m_ShowHero = false;
    CheckForCamera();
    SetPageActive(false);
    ReturnModel();
}

void GUIHeroBar::SetPageActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
}

// Brings the page camera and the stage in line with the current state. It must be called again
// after a change to m_ShowHero, the page's visibility or the model view, because nothing here
// watches them.
void GUIHeroBar::CheckForCamera()
{
    const bool on = m_ShowHero && m_Parent && m_Parent->Shown();
    if (IGuiHost* host = IGuiHost::Current())
        host->SetPageCamera(PageType::Monsters, on);
    // The runes tab takes the model's room: nothing to film there.
    if (m_ModelStage)
        m_ModelStage->SetFilming(on && (!m_HeroModelView || m_HeroModelView->ActiveSelf()));
}

// Gives the model back and lets the portrait take its place. Calling it without a model does
// nothing.
void GUIHeroBar::ReturnModel()
{
    if (!m_ActiveMonster)
        return;
    // The member is cleared before ReturnClass, so code reached from that call no longer finds the
    // model through this panel.
    ActiveMonster* model = m_ActiveMonster;
    m_ActiveMonster = nullptr;
    model->ReturnClass();
    ShowPortrait(true);
}

void GUIHeroBar::ShowPortrait(bool show)
{
    if (Engine::UiImage* portrait = m_MonsterInfo ? m_MonsterInfo->m_Image.Get() : nullptr)
        portrait->SetEnabled(show);
}

// Runs on each page update: picks portrait or model and plays an attack animation now and then. It
// goes by the host's clock and not by deltaTime.
void GUIHeroBar::UpdateHeroBar(float /*deltaTime*/)
{
    const bool filmed = m_ActiveMonster && m_ActiveMonster->HasVisualAssets();
    // The portrait is hidden only when the model has its assets, a stage exists and that stage is
    // filming. If one of the three fails, the portrait stays, so the place is not left empty.
    ShowPortrait(!filmed || !m_ModelStage || !m_ModelStage->IsFilming());
    if (!filmed)
        return;
    const double now = RealTime();
    // The deadline must be strictly in the past. With a deadline of 10.2, a clock of 10.2 still
    // waits and 10.3 triggers.
    if (m_AnimationTime >= now)
        return;
    m_ActiveMonster->GetModel()->ActivateTrigger(AnimationsManager::Animation_Attack);
    // The call receives 5 and 10, and the result is added to the current time to give the next
    // deadline.
    m_AnimationTime = now + Engine::Random::Range(FLOURISH_MIN_SECONDS, FLOURISH_MAX_SECONDS + 1);
}

void GUIHeroBar::Localize()
{
    if (m_MonsterExp)
        m_MonsterExp->SetOneText(GUIProgressBar::TextType::Left, Game::LocalizeHelper::LocalizeString("Exp"));
    if (m_AbilitiesView)
        m_AbilitiesView->Localize();
    for (IHeroBarView* view : Views())
        if (view)
            view->Localize();
    if (m_RuneView)
        m_RuneView->Localize();
    LocalizeToggles();
    if (m_BtnActivate)
        m_BtnActivate->SetLocalizedText("Activate");
    if (m_BtnDeactivate)
        m_BtnDeactivate->SetLocalizedText("Deactivate");
    // The info tile wrote the name, role and level caption in the language of the time it was filled.
    if (m_MonsterInfo && m_MyMonsterSelected)
        m_MonsterInfo->UpdateMonsterValue(*m_MyMonsterSelected);
}

// Entry point for a click or an automatic choice. A tile without a monster ends as a cleared
// selection, and the views are then left as they were.
void GUIHeroBar::SelectMonster(GUIMonsterButton* button)
{
    MyMonster* monster = button ? button->ShownMonster() : nullptr;
    // The short path also needs a live model of this monster. After Hide has returned the model,
    // choosing the same monster takes the full path and builds it again.
    if (monster && monster == m_MyMonsterSelected && m_ActiveMonster && m_ActiveMonster->GetMyMonster() == monster)
    {
        // The same monster: only the marker follows to the tile that shows it now.
        SetSelectedButtonAfterUpdateScroll(*button);
        return;
    }
    SetSelectedMonster(button);
    if (!m_MyMonsterSelected)
        return;
    PlayerInfo* player = m_MyMonsterSelected->GetPlayerInfo();
    // A monster without a player counts as not active, so ShowHero is given false.
    ShowHero(*m_MyMonsterSelected, player && player->IsMonsterActive(m_MyMonsterSelected));
}

// Moves the marker and swaps the model, but does not fill the views; SelectMonster does that
// through ShowHero. Null, or a tile that shows no monster, clears the choice.
void GUIHeroBar::SetSelectedMonster(GUIMonsterButton* button)
{
    // The old tile loses its marker before the pointer is replaced, since afterwards nothing here
    // would lead back to it.
    if (button != m_SelectedMonster)
    {
        if (m_SelectedMonster)
            m_SelectedMonster->Deselect();
        m_SelectedMonster = button;
    }
    MyMonster* monster = button ? button->ShownMonster() : nullptr;
    // Clearing returns before ReturnModel, so the model stays. If the same monster is chosen next,
    // the check below finds it and no new model is made.
    if (!monster)
    {
        m_SelectedMonster = nullptr;
        m_MyMonsterSelected = nullptr;
        return;
    }
    button->Select(GUIPrefabs::MainMonsterSelection);
    m_MyMonsterSelected = monster;
    if (m_ActiveMonster && m_ActiveMonster->GetMyMonster() == monster)
        return;
    // The old model goes back before the pointer is overwritten; otherwise it could no longer be
    // returned.
    ReturnModel();
    // The stage's anchor comes first and the camera tracker's node is the fallback. With neither,
    // the model is requested with a null parent.
    Engine::Node* anchor = m_ModelStage ? m_ModelStage->Anchor() : nullptr;
    if (!anchor && CameraTrackerUI::m_Instance)
        anchor = CameraTrackerUI::m_Instance->m_ActiveMonster.Get();
    m_ActiveMonster = ActiveMonster::MakeActiveMonsterForUI(monster, anchor);
    m_AnimationTime = RealTime() + FIRST_FLOURISH_DELAY;
    if (m_ActiveMonster)
        m_ActiveMonster->SetGUILayer(MODEL_LAYER);
}

// Moves only the marker. A tile that shows another monster is ignored, so the chosen monster does
// not change here.
void GUIHeroBar::SetSelectedButtonAfterUpdateScroll(GUIMonsterButton& button)
{
    if (!m_MyMonsterSelected || button.ShownMonster() != m_MyMonsterSelected)
        return;
    if (m_SelectedMonster && m_SelectedMonster != &button)
        m_SelectedMonster->Deselect();
    m_SelectedMonster = &button;
    // The tile may carry the marker already, and a second Select is avoided.
    if (!button.HasSelection())
        button.Select(GUIPrefabs::MainMonsterSelection);
}

// Forgets the tile without touching m_MyMonsterSelected. When the monster scrolls back into view,
// the page's MarkTile hands over its new tile.
void GUIHeroBar::SelectedButtonWasReleased(const GUIMonsterButton& button)
{
    if (m_SelectedMonster == &button)
        m_SelectedMonster = nullptr;
}

// Fills the views from one monster. It is used for a new choice and for changed stats, so it must
// not rely on the monster being new.
void GUIHeroBar::ShowHero(MyMonster& monster, bool active)
{
    if (IHeroBarView* stats = View(m_GUIMonsterStats))
        stats->ShowMonster(monster);
    if (m_AbilitiesView)
        m_AbilitiesView->ShowAbilities(monster);
    if (IHeroBarView* awake = View(m_AwakeBar))
        awake->ShowMonster(monster);
    // UpdateExperienceProgress skips a monster that is not the chosen one, so m_MyMonsterSelected
    // has to be set before this call.
    UpdateExperienceProgress(&monster);
    if (m_MonsterInfo)
        m_MonsterInfo->UpdateMonsterValue(monster);
    if (m_RuneView)
        m_RuneView->UpdateMonsterRunes(&monster);
    if (m_GUICheat)
        m_GUICheat->ShowMonster(&monster);
    if (CannotJoinTheTeam(monster))
    {
        for (TextButton* button : {m_BtnActivate.Get(), m_BtnDeactivate.Get()})
            if (button)
                button->Show(false);
    }
    else
        ChangeActivatedStateForTheHero(active);
    UpdateHeroRuneSet(&monster);
}

// Shows one button of the pair: Activate for a monster outside the team, Deactivate for one
// inside.
void GUIHeroBar::ChangeActivatedStateForTheHero(bool active)
{
    if (m_BtnActivate)
        m_BtnActivate->Show(!active);
    if (m_BtnDeactivate)
        m_BtnDeactivate->Show(active);
}

// The page forwards experience changes without checking whose they are, so other monsters are
// dropped here.
void GUIHeroBar::UpdateExperienceProgress(MyMonster* monster)
{
    if (!monster || monster != m_MyMonsterSelected || !m_MonsterExp)
        return;
    const int experience = monster->GetExperience();
    const int need = monster->GetMaxExperience();
    m_MonsterExp->SetOneText(GUIProgressBar::TextType::Center, std::to_string(experience) + "/" + std::to_string(need));
    // 30 of 120 gives 0.25. A maximum of zero or less gives a full bar and avoids the division.
    m_MonsterExp->SetProgress(need > 0 ? static_cast<float>(experience) / static_cast<float>(need) : 1.0f, true, false);
}

// Fills the row of icons from the left, one for each completed set in RuneType order, and switches
// off the places left over.
void GUIHeroBar::UpdateHeroRuneSet(const MyMonster* monster)
{
    if (!monster)
        return;
    std::size_t shown = 0;
    GesturesIconDataBase* icons = GesturesIconDataBase::Instance();
    // Counting starts at 1, so the RuneType with value 0 gets no icon.
    for (int type = 1; type < RUNE_TYPE_COUNT; ++type)
    {
        const auto runeType = static_cast<RuneType>(type);
        const Game::Main::RuneSet* set = Game::Main::Rune::GetRuneSet(runeType);
        if (!set || set->m_RunesCount <= 0)
            continue;
        // Integer division drops unfinished sets: five runes of a type that needs two give 2
        // icons, and three runes of a type that needs four give none.
        const int sets = monster->GetRunesCountOfType(runeType) / set->m_RunesCount;
        // Sets beyond the number of places are not shown. An empty handle still uses up its place.
        for (int i = 0; i < sets && shown < m_RuneSets.size(); ++i, ++shown)
            if (Engine::UiImage* image = m_RuneSets[shown].Get())
            {
                if (icons)
                    image->SetSprite(icons->GetRuneIcon(runeType));
                image->GetNode().SetActive(true);
            }
    }
    for (; shown < m_RuneSets.size(); ++shown)
        if (Engine::UiImage* image = m_RuneSets[shown].Get())
            image->GetNode().SetActive(false);
}

void GUIHeroBar::UpdateMyMonsterStats(MyMonster* monster)
{
    if (!monster || monster != m_MyMonsterSelected)
        return;
    PlayerInfo* player = monster->GetPlayerInfo();
    ShowHero(*monster, player && player->IsMonsterActive(monster));
}

// Only the buttons depend on team membership, so the other views are not filled again.
void GUIHeroBar::MyMonsterActiveStateChanged(MyMonster* monster)
{
    if (!monster || monster != m_MyMonsterSelected)
        return;
    PlayerInfo* player = monster->GetPlayerInfo();
    ChangeActivatedStateForTheHero(player && player->IsMonsterActive(monster));
}

// Serves both buttons and decides by the monster's current state, not by which button was pressed.
// The buttons are not changed here; MyMonsterActiveStateChanged does that when the bus reports it.
void GUIHeroBar::ActivateMonsterClicked(GUIButtonBase* /*button*/)
{
    MyMonster* monster = m_MyMonsterSelected;
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (!player)
        return;
    WinMain* main = m_Parent ? m_Parent->Parent() : nullptr;
    GUIMan* manager = main ? main->m_MyManager() : nullptr;
    auto refuse = [manager](VeskErrors error)
    {
        if (manager)
            manager->ShowError(error);
    };
    // The host's permission is asked first, so it applies to joining and leaving alike.
    if (!player->GetHost().CanActivateMonster())
        refuse(VeskErrors::CantActivateMonsterNow);
    else if (!player->IsMonsterActive(monster))
    {
        if (main)
            main->OfferSlotsToPlaceMonster(*monster, *player);
    }
    else if (player->GetAtiveMonstersCount() > 1)
        player->DeactivateMonster(monster);
    else
        refuse(VeskErrors::CantRemoveAllMonsters);
}

// Reacts only to the toggle that was switched on; the one going off is ignored, so the page
// changes once.
void GUIHeroBar::BarChange(ComplexToggle_New* toggle)
{
    if (!toggle || !toggle->IsOn())
        return;
    // SwitchPage works on m_HeroBarType, so the old tab must be closed before the new value is
    // stored. In the other order the old block would stay visible.
    SwitchPage(false);
    // An index outside the tabs is pulled to the nearest one: -1 becomes 0 and 7 becomes 3.
    m_HeroBarType = static_cast<HeroBarType>(std::clamp(toggle->Index(), 0, TAB_COUNT - 1));
    SwitchPage(true);
    if (m_HeroModelView)
        m_HeroModelView->SetActive(m_HeroBarType != HeroBarType::HBar_Runes);
    // This comes after the model view is switched, because CheckForCamera reads its active state.
    CheckForCamera();
}

// Shows or hides the block of the tab in m_HeroBarType. A tab whose view is absent is skipped.
void GUIHeroBar::SwitchPage(bool active)
{
    switch (m_HeroBarType)
    {
    case HeroBarType::HBar_General:
        if (IHeroBarView* stats = View(m_GUIMonsterStats))
            stats->SetBlockActive(active);
        break;
    case HeroBarType::HBar_Abilities:
        if (m_AbilitiesView)
            m_AbilitiesView->SetBlockActive(active);
        break;
    case HeroBarType::HBar_Reveal:
        if (IHeroBarView* awake = View(m_AwakeBar))
            awake->SetBlockActive(active);
        break;
    case HeroBarType::HBar_Runes:
        if (!m_RuneView)
            break;
        m_RuneView->SetBlockActive(active);
        // Groups and slot selection are reset only on opening; closing just hides the block.
        if (active)
        {
            m_RuneView->ShowGroups();
            m_RuneView->DeselectLeftRuneSlotByDefault();
        }
        break;
    }
}

// Collects the tabs' captions in switcher order, which is the order LocalizeToggles relies on. An
// entry already in the list is not added again, so repeated set-up leaves it unchanged.
void GUIHeroBar::AddTogglesToList()
{
    if (!m_Switcher)
        return;
    for (const auto& toggle : m_Switcher->m_Toggles)
    {
        auto* text = toggle ? dynamic_cast<ITextable*>(toggle->m_PrefabUIObject()) : nullptr;
        if (text && std::ranges::find(m_AllToggles, text) == m_AllToggles.end())
            m_AllToggles.push_back(text);
    }
}

void GUIHeroBar::LocalizeToggles()
{
    for (std::size_t i = 0; i < m_AllToggles.size() && i < TAB_NAMES.size(); ++i)
        m_AllToggles[i]->SetText(Game::LocalizeHelper::LocalizeEnum(TAB_NAMES[i]));
}

} // namespace RUI
