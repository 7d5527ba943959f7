/*
 * Plays the full-screen show after a monster is summoned, awakened, powered up or evolved. Events
 * from the bus choose the panels and fill them, OpenThisWindow resets the stage and opens the
 * window, and Run starts a coroutine that plays the effects, places the models and finally fades
 * in the bottom bar. Only one sequence is held, in m_Sequence, and it is cancelled when a new show
 * opens or the window hides. m_SkipAnimation is the shared flag through which Back cuts a running
 * wait short.
 */
#include "ui/summon/GUISummonWindow.h"

#include "battle/field/ActiveMonster.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/IGuiHost.h"
#include "ui/framework/TextButton.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIMonsterCell.h"
#include "ui/widgets/GUIPowerUpNumbers.h"

#include <algorithm>
#include <cmath>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUISummonWindow);

// Places for the models of a multiple summon, in rows of three, four and three. The stage camera
// stands at positive z, so the first row is the one furthest back.
const std::array<glm::vec3, GUISummonWindow::MAX_MODELS> GUISummonWindow::mCells = {
    glm::vec3(-2, 0, -2), glm::vec3(0, 0, -2), glm::vec3(2, 0, -2), glm::vec3(-3, 0, 0), glm::vec3(-1, 0, 0),
    glm::vec3(1, 0, 0),   glm::vec3(3, 0, 0),  glm::vec3(-2, 0, 2), glm::vec3(0, 0, 2),  glm::vec3(2, 0, 2),
};

namespace
{
// Used for the power-up and evolution shows as well as for the summon.
constexpr float SUMMON_CAMERA_SECONDS = 5.0f;
/// The layer the pooled effects are made on.
constexpr int EFFECTS_LAYER = 0;
constexpr float AWAKE_CAMERA_SECONDS = 3.0f;
constexpr float BAR_DELAY_SECONDS = 1.0f;
constexpr float BAR_FADE_SECONDS = 0.3f;
constexpr float EXPERIENCE_DELAY_SECONDS = 0.5f;
constexpr float EXPERIENCE_SECONDS = 2.0f;
/// Far below the world, so that no other camera frames the stage by chance.
constexpr glm::vec3 STAGE_PLACE(0.0f, -500.0f, 0.0f);
// The camera looks at a point below the models, so that they stand in the upper half, above the window's card:
// close for one monster, further back for the rows of ten.
constexpr glm::vec3 SOLO_CAMERA_PLACE(0.0f, 1.8f, 8.0f);
constexpr glm::vec3 SOLO_LOOK_AT(0.0f, -1.2f, 0.0f);
constexpr glm::vec3 CROWD_CAMERA_PLACE(0.0f, 3.0f, 16.0f);
constexpr glm::vec3 CROWD_LOOK_AT(0.0f, -3.2f, 0.0f);

// Chosen over the template below for plain node handles, which are switched directly; the template
// goes through a component to its node. Both ignore an empty handle, so a layout may leave panels
// out.
void SetActive(const Engine::Handle<Engine::Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

template <class T>
void SetActive(const Engine::Handle<T>& component, bool active)
{
    if (component)
        component->GetNode().SetActive(active);
}
} // namespace

void GUISummonWindow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_MonsterInfo", m_MonsterInfo);
    v.Ref("m_ProgressCell", m_ProgressCell);
    v.Ref("m_SummonNumbers", m_SummonNumbers);
    v.Ref("m_PowerUpNumbers", m_PowerUpNumbers);
    v.Ref("m_EvolveNumbers", m_EvolveNumbers);
    v.Ref("m_AbilitiesView", m_AbilitiesView);
    v.Ref("m_Summon10xTrm", m_Summon10xTrm);
    v.Ref("m_SkipLabel", m_SkipLabel);
    v.Ref("m_OkButton", m_OkButton);
    v.Ref("m_BottomGroup", m_BottomGroup);
    v.Ref("m_BackButton", m_BackButton);
}

void GUISummonWindow::InInitWindow()
{
    // Stores the bus and tests it in one step. The pointer is kept so that OnDestroy can remove
    // the listeners from the same bus.
    if ((m_Bus = GetEventManager()))
    {
        m_Bus->AddMonsterStartedToPowerUpListener(this, &GUISummonWindow::MonsterStartedToPowerUp);
        m_Bus->AddMonsterPowerUpListener(this, &GUISummonWindow::MonsterPowerUp);
        m_Bus->AddMonsterStartedToEvolveListener(this, &GUISummonWindow::MonsterStartedToEvolve);
        m_Bus->AddMonsterEvolvedListener(this, &GUISummonWindow::MonsterEvolved);
        m_Bus->AddMonsterAwakeListener(this, &GUISummonWindow::MonsterWasAwakened);
    }
    if (m_AbilitiesView)
        m_AbilitiesView->Init();
    if (m_BackButton)
        m_BackButton->m_OnBtnClickClbck.Add(this, &GUISummonWindow::BackButtonClicked);
    // The tiles are made once and reused by later summons; the check for an empty list keeps a
    // second initialisation from doubling them.
    if (m_Summon10xTrm && m_Summon10xButtons.empty())
        for (int i = 0; i < MAX_MODELS; ++i)
        {
            auto info = PrefabManagerUI::GetInstantiatedPrefab(
                GUIPrefabs::MonsterButton, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIMonsterButton>, nullptr,
                this, m_Summon10xTrm.Get());
            auto* tile = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIMonsterButton>*>(info.get());
            // Stopping early leaves fewer tiles than MAX_MODELS, which is why
            // NewMonsterWasSummoned also checks the tile count.
            if (!tile || !tile->m_Component)
                break;
            m_Summon10xInfos.push_back(info);
            m_Summon10xButtons.push_back(tile->m_Component);
        }
    MakeStage();
    ShowBottomGroup(false);
}

void GUISummonWindow::OnDestroy()
{
    if (m_Bus)
    {
        m_Bus->RemoveMonsterStartedToPowerUpListener(this, &GUISummonWindow::MonsterStartedToPowerUp);
        m_Bus->RemoveMonsterPowerUpListener(this, &GUISummonWindow::MonsterPowerUp);
        m_Bus->RemoveMonsterStartedToEvolveListener(this, &GUISummonWindow::MonsterStartedToEvolve);
        m_Bus->RemoveMonsterEvolvedListener(this, &GUISummonWindow::MonsterEvolved);
        m_Bus->RemoveMonsterAwakeListener(this, &GUISummonWindow::MonsterWasAwakened);
        // Drops the summon listener if it is still on. It needs m_Bus, so it has to run before the
        // pointer is cleared.
        SummonWasMade();
    }
    m_Bus = nullptr;
    ReturnActiveMonsters();
    // The stage was created without a parent, so it is destroyed explicitly here.
    if (m_Stage)
        Engine::Node::Destroy(m_Stage.Get());
}

void GUISummonWindow::MakeStage()
{
    if (m_Stage)
        return;
    // The stage is a root node holding an anchor for the models and a camera that sees the stage
    // layer. Both are kept in members, and the check above makes a repeated call harmless.
    Engine::Node* stage = Engine::Node::Create("SummonStage");
    stage->GetTransform().SetPosition(STAGE_PLACE);
    Engine::Node* anchor = Engine::Node::Create("Anchor", stage);
    anchor->SetLayer(STAGE_LAYER);
    Engine::Node* eye = Engine::Node::Create("Camera", stage);
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClear::Depth);
    // The pooled effects keep the layer they are made on, since the battle shares some of them; far below the
    // world that layer holds nothing else for this camera to see.
    camera->SetCullingMask((1u << STAGE_LAYER) | (1u << EFFECTS_LAYER));
    camera->SetDepth(5.0f);
    camera->SetFieldOfView(50.0f);
    // The camera stays off until InShow, and InHide turns it off again, so the stage is rendered
    // only while the window is shown.
    camera->SetEnabled(false);
    m_Stage = stage;
    m_StageAnchor = anchor;
    m_StageCamera = camera;
    FrameStage(1);
}

void GUISummonWindow::FrameStage(std::size_t models)
{
    if (!m_StageCamera)
        return;
    const bool crowd = models > 1;
    const glm::vec3 place = crowd ? CROWD_CAMERA_PLACE : SOLO_CAMERA_PLACE;
    Engine::Transform& eye = m_StageCamera->GetNode().GetTransform();
    eye.SetLocalPosition(place);
    // The rotation comes from the direction between the two points: for one monster (0, -1.2, 0)
    // minus (0, 1.8, 8) gives (0, -3, -8), a slight look downwards.
    eye.SetLocalRotation(Engine::LookRotation((crowd ? CROWD_LOOK_AT : SOLO_LOOK_AT) - place));
}

Engine::Node* GUISummonWindow::ModelAnchor() const
{
    // The camera rig's own node is preferred when there is one, and the stage's anchor is the
    // fallback. Models and effects both ask here, so they appear in the same place.
    if (CameraTrackerUI* rig = CameraTrackerUI::m_Instance.Get(); rig && rig->m_ActiveMonster)
        return rig->m_ActiveMonster.Get();
    return m_StageAnchor.Get();
}

void GUISummonWindow::Localize()
{
    using Game::LocalizeHelper;
    if (m_OkButton)
        m_OkButton->SetLocalizedText("Ok");
    if (m_ProgressCell && m_ProgressCell->m_ProgressBar)
        m_ProgressCell->m_ProgressBar->SetOneText(GUIProgressBar::TextType::Left,
                                                  LocalizeHelper::LocalizeString("Exp"));
    // The braced list copies the three handles, which works only as long as they have the same
    // type.
    for (const auto& table : {m_SummonNumbers, m_PowerUpNumbers, m_EvolveNumbers})
        if (table)
            table->Localize();
    if (m_SkipLabel)
        m_SkipLabel->SetText(LocalizeHelper::LocalizeString("SKIP"));
    if (m_AbilitiesView)
        m_AbilitiesView->Localize();
}

void GUISummonWindow::PrepareForSummon()
{
    // The flag keeps the listener from being added twice. Unlike the listeners added in
    // InInitWindow, this one is on only between PrepareForSummon and SummonWasMade, so summons
    // announced outside that span do not open the window.
    if (!m_Bus || m_ListensToSummons)
        return;
    m_Bus->AddNewScrollMonsterWasSummonedListener(this, &GUISummonWindow::NewMonsterWasSummoned);
    m_ListensToSummons = true;
}

void GUISummonWindow::SummonWasMade()
{
    if (!m_Bus || !m_ListensToSummons)
        return;
    m_Bus->RemoveNewScrollMonsterWasSummonedListener(this, &GUISummonWindow::NewMonsterWasSummoned);
    m_ListensToSummons = false;
}

void GUISummonWindow::BackButtonClicked(GUIButtonBase* /*button*/)
{
    // Only raises the flag; the running loop sees it on its next pass and ends by itself, so the
    // steps after the loop still take place.
    m_SkipAnimation = true;
}

void GUISummonWindow::EscapePressed()
{
    // Until OK can be tapped, Back only hurries the show: closing now would leave its sequence without a stage.
    if (!CanShowHint())
    {
        BackButtonClicked(nullptr);
        return;
    }
    GUIWindow::EscapePressed();
}

bool GUISummonWindow::CanShowHint() const
{
    // The group becomes interactable at the very end of ShowBottomBar, so this also tells that the
    // main part of the show is over.
    return m_BottomGroup && m_BottomGroup->Interactable();
}

void GUISummonWindow::ShowBottomGroup(bool show)
{
    if (!m_BottomGroup)
        return;
    // Taps and visibility change together here; during the fade ShowBottomBar moves the alpha
    // alone, so the half-visible bar cannot be tapped.
    m_BottomGroup->SetBlocksRaycasts(show);
    m_BottomGroup->SetInteractable(show);
    m_BottomGroup->SetAlpha(show ? 1.0f : 0.0f);
}

void GUISummonWindow::OpenThisWindow(MyMonster& /*monster*/)
{
    // The old sequence has to stop before its models are returned below, or it could go on to add
    // models to the new show.
    m_Sequence.Cancel();
    if (GUIMan* manager = m_MyManager())
    {
        manager->CloseAllWindowsButMain();
        // Asked after the other windows are closed, so a window that is still visible is not
        // opened a second time.
        if (!isCanvasVisible())
            manager->OpenWindow(this, PrepareType::Hidden, false, false);
    }
    ReturnActiveMonsters();
    FrameStage(1);
    ShowBottomGroup(false);
    // The show is laid out for vertical mode; InHide switches the host back under the same
    // condition.
    if (GUIMan::m_GUIGameMode() == GUIGameMode::Horizontal)
        if (IGuiHost* host = GetGameManager())
            host->PrepareForVerticalMode();
}

void GUISummonWindow::ReturnActiveMonsters()
{
    for (ActiveMonster* model : m_ActiveMonsters)
        if (model)
        {
            // AddModel put the model on the stage layer, so that is undone before the model is
            // handed back for reuse.
            model->ClearLayer();
            model->ReturnClass();
        }
    m_ActiveMonsters.clear();
}

void GUISummonWindow::InShow()
{
    if (IGuiHost* host = GetGameManager())
        host->HideHPBars(true);
    if (m_StageCamera)
        m_StageCamera->SetEnabled(true);
}

void GUISummonWindow::InHide()
{
    // Cancelled first, so that no step of the sequence can add a model after the return below.
    m_Sequence.Cancel();
    // A skip left over from this show must not carry over into the next one.
    m_SkipAnimation = false;
    IGuiHost* host = GetGameManager();
    if (host)
        host->HideHPBars(false);
    ReturnActiveMonsters();
    if (CameraTrackerUI* rig = CameraTrackerUI::m_Instance.Get())
        rig->StopSummonAnimation();
    if (m_StageCamera)
        m_StageCamera->SetEnabled(false);
    if (host && GUIMan::m_GUIGameMode() == GUIGameMode::Horizontal)
        host->PrepareForHorizontalMode();
}

void GUISummonWindow::ShowPanels(std::initializer_list<Panel> shown)
{
    // A panel that is not in the list is switched off, so a call describes the complete set and
    // needs no knowledge of the previous show.
    auto on = [&shown](Panel panel) { return std::find(shown.begin(), shown.end(), panel) != shown.end(); };
    SetActive(m_MonsterInfo, on(Panel::MonsterInfo));
    SetActive(m_ProgressCell, on(Panel::ProgressCell));
    SetActive(m_SummonNumbers, on(Panel::SummonNumbers));
    SetActive(m_PowerUpNumbers, on(Panel::PowerUpNumbers));
    SetActive(m_EvolveNumbers, on(Panel::EvolveNumbers));
    SetActive(m_AbilitiesView, on(Panel::Abilities));
    SetActive(m_Summon10xTrm, on(Panel::TenTiles));
}

void GUISummonWindow::Run(Engine::Routine sequence)
{
    // The returned handle is kept because dropping a show midway depends on it: OpenThisWindow and
    // InHide cancel through it.
    m_Sequence = StartRoutine(std::move(sequence));
}

float GUISummonWindow::FrameTime() const
{
    const IGuiHost* host = GetGameManager();
    // Without a host the frame counts as zero seconds long.
    return host ? host->LastDeltaTime() : 0.0f;
}

void GUISummonWindow::AddModel(MyMonster& monster, const glm::vec3& offset)
{
    ActiveMonster* model = ActiveMonster::MakeActiveMonsterForUI(&monster, ModelAnchor());
    model->SetInitialOffset(offset);
    model->SetGUILayer(STAGE_LAYER);
    // The list is how ReturnActiveMonsters finds the models again, so each model made here has to
    // be entered.
    m_ActiveMonsters.push_back(model);
}

// The announcements

void GUISummonWindow::NewMonsterWasSummoned(const Game::Main::MonsterList& monsters, Summon* /*summon*/)
{
    if (monsters.empty() || !monsters.front())
        return;
    // The list is the profile's own and is reused: the sequence keeps a copy.
    std::vector<ReusableRef<MyMonster>> copy;
    // Empty entries are skipped and the copy stops at MAX_MODELS, which keeps the later index into
    // mCells in range. The first entry was checked above, so the copy holds at least one monster.
    for (MyMonster* monster : monsters)
        if (monster && copy.size() < MAX_MODELS)
            copy.emplace_back(monster);
    MyMonster& first = *monsters.front();
    // The number of monsters actually copied decides the layout: one gets the detailed card,
    // several get a tile each.
    if (copy.size() == 1)
    {
        ShowPanels({Panel::SummonNumbers, Panel::Abilities, Panel::MonsterInfo});
        if (m_SummonNumbers)
            m_SummonNumbers->SetInitialNumbers(first);
        if (m_AbilitiesView)
            m_AbilitiesView->ShowAbilities(first);
        if (m_MonsterInfo)
            m_MonsterInfo->SetInfo(first);
    }
    else
    {
        ShowPanels({Panel::TenTiles});
        for (std::size_t i = 0; i < copy.size() && i < m_Summon10xButtons.size(); ++i)
            m_Summon10xButtons[i]->SetInfo(*copy[i].Get());
    }
    OpenThisWindow(first);
    Run(ShowSummonAnimation(std::move(copy)));
}

void GUISummonWindow::MonsterWasAwakened(MyMonster* monster)
{
    if (!monster)
        return;
    ShowPanels({Panel::SummonNumbers, Panel::Abilities, Panel::MonsterInfo});
    if (m_SummonNumbers)
        m_SummonNumbers->SetInitialNumbers(*monster);
    if (m_AbilitiesView)
        m_AbilitiesView->ShowAbilities(*monster);
    if (m_MonsterInfo)
        m_MonsterInfo->SetInfo(*monster);
    OpenThisWindow(*monster);
    Run(ShowAwakeAnimation(ReusableRef<MyMonster>(monster)));
}

void GUISummonWindow::MonsterStartedToPowerUp(MyMonster* monster)
{
    if (!monster)
        return;
    ShowPanels({Panel::ProgressCell, Panel::PowerUpNumbers});
    if (m_PowerUpNumbers)
    {
        // The bonus bar stays hidden until ShowPowerUpAnimation finds that a level was gained.
        SetActive(m_PowerUpNumbers->m_BonusBar, false);
        m_PowerUpNumbers->SetInitialNumbers(*monster);
    }
    OpenThisWindow(*monster);
    // The cell is prepared before the sequence starts, because MonsterPowerUp and
    // AnimateExperienceEarn both work from its starting values.
    if (m_ProgressCell)
        m_ProgressCell->PrepareForAnimation(*monster);
    Run(ShowPowerUpAnimation(ReusableRef<MyMonster>(monster)));
}

// Arrives after MonsterStartedToPowerUp, once the monster has its new values. It only supplies the
// figures; the sequence already under way reads m_EarnedExp when it reaches the experience bar.
void GUISummonWindow::MonsterPowerUp(MyMonster* monster)
{
    if (!monster)
        return;
    if (m_MonsterInfo)
    {
        m_MonsterInfo->SetInfo(*monster);
        SetActive(m_MonsterInfo, true);
    }
    GUIMonsterCell* cell = m_ProgressCell.Get();
    if (!cell)
        return;
    // What the cell must run through: the rest of its starting level and every level in between.
    int earned = static_cast<int>(std::lround(static_cast<float>(monster->GetExperience()) - cell->m_StartingExp));
    // Starting at level 3 with 40 experience and ending at level 5 with 10, where levels 3 and 4
    // take 100 and 120, gives 10 - 40 + 100 + 120 = 190. Without a new level the loop adds
    // nothing, and 40 to 70 gives 30.
    for (int level = cell->m_StartingLevel; level < monster->GetLevel(); ++level)
        earned += MonstersManager::GetExpForTheNextLevel(monster->GetGrade(), level);
    cell->m_EarnedExp = earned;
}

void GUISummonWindow::MonsterStartedToEvolve(MyMonster* monster)
{
    if (!monster)
        return;
    ShowPanels({Panel::EvolveNumbers});
    if (m_EvolveNumbers)
    {
        SetActive(m_EvolveNumbers->m_BonusBar, true);
        m_EvolveNumbers->SetInitialNumbers(*monster);
    }
    OpenThisWindow(*monster);
    Run(ShowEvolveAnimation(ReusableRef<MyMonster>(monster)));
}

void GUISummonWindow::MonsterEvolved(MyMonster* monster)
{
    if (!monster)
        return;
    // Adds the new values to the table that MonsterStartedToEvolve filled with the old ones, so
    // the player sees both.
    if (m_EvolveNumbers)
        m_EvolveNumbers->SetUpgradeNumbers(*monster);
    if (m_MonsterInfo)
    {
        m_MonsterInfo->SetInfo(*monster);
        SetActive(m_MonsterInfo, true);
    }
}

// The sequences

Engine::Routine GUISummonWindow::ShowCameraAnimation(float time, Effect effect)
{
    if (effect && effect->m_GameObject)
        effect->m_GameObject->SetActive(true);
    CameraTrackerUI* rig = CameraTrackerUI::m_Instance.Get();
    if (rig)
        rig->StartSummonAnimation();
    // Cleared at the start, so a tap made before this wait does not skip it.
    m_SkipAnimation = false;
    for (float t = time; t > 0.0f && !m_SkipAnimation;)
    {
        t -= FrameTime();
        co_await Engine::EndOfFrame();
    }
    // After a skip the opening effect is hidden at once; when the time simply runs out it is left
    // alone.
    if (m_SkipAnimation && effect && effect->m_GameObject)
        effect->m_GameObject->SetActive(false);
    // The rig is fetched anew, because it may have gone during the frames spent waiting.
    if ((rig = CameraTrackerUI::m_Instance.Get()))
        rig->StartSummon2Animation();
}

Engine::Routine GUISummonWindow::ShowBottomBar()
{
    co_await Engine::WaitSeconds(BAR_DELAY_SECONDS);
    for (float elapsed = 0.0f; elapsed < BAR_FADE_SECONDS;)
    {
        elapsed += FrameTime();
        // With frames of 0.15 seconds the alpha goes to 0.5 and then to 1; the cap holds it at 1
        // when a long frame overshoots.
        if (m_BottomGroup)
            m_BottomGroup->SetAlpha(std::min(elapsed / BAR_FADE_SECONDS, 1.0f));
        co_await Engine::EndOfFrame();
    }
    ShowBottomGroup(true);
}

Engine::Routine GUISummonWindow::ShowSummonAnimation(std::vector<ReusableRef<MyMonster>> monsters)
{
    // The models are added only after the opening, so the summoned monsters stay unseen until
    // then; the other shows place their model first.
    co_await ShowCameraAnimation(SUMMON_CAMERA_SECONDS, PrefabManager::GetEffectSummon_Start(ModelAnchor(), this));
    FrameStage(monsters.size());
    // A monster that vanished during the wait is skipped and its place stays empty, since places
    // follow the index in the list.
    for (std::size_t i = 0; i < monsters.size(); ++i)
        if (MyMonster* monster = monsters[i].Get())
            AddModel(*monster, monsters.size() > 1 ? mCells[i] : glm::vec3(0.0f));
    PrefabManager::GetEffectSummon_End(ModelAnchor(), this);
    co_await ShowBottomBar();
}

Engine::Routine GUISummonWindow::ShowAwakeAnimation(ReusableRef<MyMonster> monster)
{
    // The monster is already known to the player, so its model stands on the stage while the
    // opening effect plays.
    if (MyMonster* shown = monster.Get())
        AddModel(*shown, glm::vec3(0.0f));
    co_await ShowCameraAnimation(AWAKE_CAMERA_SECONDS, PrefabManager::GetEffectReveal_Start(ModelAnchor(), this));
    PrefabManager::GetEffectReveal_End(ModelAnchor(), this);
    co_await ShowBottomBar();
}

Engine::Routine GUISummonWindow::ShowEvolveAnimation(ReusableRef<MyMonster> monster)
{
    if (MyMonster* shown = monster.Get())
        AddModel(*shown, glm::vec3(0.0f));
    co_await ShowCameraAnimation(SUMMON_CAMERA_SECONDS, PrefabManager::GetEffectEvolve_Start(ModelAnchor(), this));
    // The evolution closes with the same effect as the power-up.
    PrefabManager::GetEffectPowerUp_End(ModelAnchor(), this);
    co_await ShowBottomBar();
}

Engine::Routine GUISummonWindow::ShowPowerUpAnimation(ReusableRef<MyMonster> monster)
{
    if (MyMonster* shown = monster.Get())
        AddModel(*shown, glm::vec3(0.0f));
    co_await ShowCameraAnimation(SUMMON_CAMERA_SECONDS, PrefabManager::GetEffectPowerUp_Start(ModelAnchor(), this));
    PrefabManager::GetEffectPowerUp_End(ModelAnchor(), this);
    co_await ShowBottomBar();
    // The bar is already usable at this point, so the player may close the window during the
    // count; InHide then cancels the whole sequence.
    co_await AnimateExperienceEarn(monster);
    GUIMonsterCell* cell = m_ProgressCell.Get();
    // Fetched again after the waits, since the monster may be gone by now. AnimateExperienceEarn
    // has set m_WasLevelUp, and without a new level the show ends here.
    MyMonster* shown = monster.Get();
    if (!cell || !shown || !cell->m_WasLevelUp)
        co_return;
    PrefabManager::GetAchieveEffect(ModelAnchor(), this);
    PrefabManager::GetAchieveSound(this);
    if (m_PowerUpNumbers)
    {
        m_PowerUpNumbers->SetUpgradeNumbers(*shown);
        SetActive(m_PowerUpNumbers->m_BonusBar, true);
    }
}

Engine::Routine GUISummonWindow::AnimateExperienceEarn(ReusableRef<MyMonster> monster)
{
    co_await Engine::WaitSeconds(EXPERIENCE_DELAY_SECONDS);
    GUIMonsterCell* cell = m_ProgressCell.Get();
    if (!cell || !monster)
        co_return;
    // A tap that skipped the camera part should not skip the counting too; a new tap is needed for
    // that.
    m_SkipAnimation = false;
    const int startingLevel = cell->m_StartingLevel;
    const int grade = monster->GetGrade();
    const int top = MonstersManager::GetMaxLevelForGrade(grade);
    int level = startingLevel;
    GUIProgressBar* bar = cell->m_ProgressBar.Get();
    for (float elapsed = 0.0f; elapsed < EXPERIENCE_SECONDS && !m_SkipAnimation && !cell->m_AnimationCompleted;)
    {
        const float step = FrameTime();
        elapsed += step;
        // The earned experience is spread evenly over EXPERIENCE_SECONDS: 190 points over 2
        // seconds at 0.1 seconds a frame add 9.5 per frame.
        cell->m_StartingExp += step * static_cast<float>(cell->m_EarnedExp) / EXPERIENCE_SECONDS;
        if (cell->m_StartingExp >= static_cast<float>(cell->m_NextLevelExp))
        {
            ++level;
            // At the grade's top level there is no next level to count towards, so the bar is left
            // full and the completed flag keeps the correction at the end from overwriting it.
            if (level >= top)
            {
                cell->m_AnimationCompleted = true;
                if (bar)
                    bar->SetProgress(1.0f, false, false);
                break;
            }
            // The surplus carries over: 104 points against a level of 100 leave 4 in the next
            // level, whose own requirement is then loaded.
            cell->m_StartingExp -= static_cast<float>(cell->m_NextLevelExp);
            cell->m_NextLevelExp = MonstersManager::GetExpForTheNextLevel(grade, level);
        }
        if (bar)
            bar->SetFullExperience(static_cast<int>(cell->m_StartingExp), cell->m_NextLevelExp);
        co_await Engine::EndOfFrame();
    }
    MyMonster* shown = monster.Get();
    if (!shown)
        co_return;
    // Judged by the monster's real level rather than the counted one, so a skipped count still
    // reports a gained level.
    cell->m_WasLevelUp = shown->GetLevel() != startingLevel;
    // Puts the bar on the exact final values, which a skip or the rounding of the frame steps
    // would otherwise miss.
    if (bar && !cell->m_AnimationCompleted)
        bar->SetFullExperience(shown->GetExperience(), shown->GetMaxExperience());
}

} // namespace RUI
