/*
 * Checks the summon window's timed show from start to end: what is visible at each stage, how many
 * models are on the stage, and whether they are returned however the show stops. Results are
 * opened through the panel's buttons, the profile or the event bus, and frames are then stepped
 * until a condition holds. The fixture's loader keeps a record of the models it gave out,
 * including returned ones, which is how leftovers are detected. A scroll is chosen in SetUp, so
 * the Summon buttons work as soon as a test provides scrolls.
 */
#include "battle/field/ActiveMonster.h"
#include "battle/field/IMonsterModel.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/monsters/MonstersManager.h"
#include "ui/StageModel.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/TextButton.h"
#include "ui/summon/SummonScene.h"
#include "ui/widgets/GUIAbilitiesView.h"
#include "ui/widgets/GUIMonsterButton.h"
#include "ui/widgets/GUIMonsterCell.h"
#include "ui/widgets/GUIPowerUpNumbers.h"
#include "ui/widgets/GUISpellButton.h"

#include <gtest/gtest.h>

// The summon result as the evolution panel's Summon buttons and the profile's actions open it: what it shows, the
// models on its stage, and what skipping, Back and closing do.

using namespace RUI;
using SummonTest::SummonScene;

namespace
{

class SummonWindow : public SummonScene
{
protected:
    void SetUp() override
    {
        SummonScene::SetUp();
        // Registered before a summon can ask for a model. ActiveMonster is given the address of a
        // fixture member, so TearDown withdraws it again.
        ActiveMonster::SetModelLoader(&m_Loader);
        m_Page->OpenSummonWindow(*m_Player);
        m_Page->Show(true);
        m_Page->SelectScroll(*m_Tiles[0], *m_Scroll);
        Step();
    }
    void TearDown() override
    {
        ActiveMonster::SetModelLoader(nullptr);
        SummonScene::TearDown();
    }
    int ShownModels() const
    {
        int live = 0;
        // Returned models stay in the loader's list with a flag, so the list's size counts the
        // models handed out and this counts those still in use.
        for (const auto& model : m_Loader.m_Models)
            live += model->m_Returned ? 0 : 1;
        return live;
    }
    bool StageCameraOn() const
    {
        // The stage may have no camera among its children, which counts as off.
        auto* camera = m_Summon->Stage()->GetComponentInChildren<Engine::Camera>();
        return camera && camera->Enabled();
    }
    /// Steps until the condition holds, at most that many seconds of frames; the frames it took.
    template <class F>
    int StepUntil(F done, float seconds)
    {
        // Thirty frames make a second here, so 6.0f allows 180 frames. The condition is tested
        // before each step, so one that already holds costs 0 frames. Running out of time is not
        // reported, and callers check the condition again where it matters.
        int frames = 0;
        for (; frames < static_cast<int>(seconds * 30.0f) && !done(); ++frames)
            Step();
        return frames;
    }

    // Hides the base scene's member of the same name, the pointer SummonScene uses to instantiate
    // layouts. Inside this class the name means the loader of stage models.
    StageLoader m_Loader;
};

TEST_F(SummonWindow, OneSummonShowsOneModelWithItsNumbersAndTenShowTen)
{
    // One summon and then ten use up exactly 11 scrolls, which the check for 0 further down relies
    // on.
    m_Player->SetResources(ResourceType::CommonScroll, 11);
    const int before = static_cast<int>(m_Player->GetAllMonsters().size());
    Tap(m_Page->m_BtnSummon.Get());
    ASSERT_TRUE(m_Summon->isCanvasVisible());
    EXPECT_FALSE(m_Main->isCanvasVisible()) << "the main window hides beneath";
    EXPECT_EQ(m_HubHost.m_BarsHidden, 1);
    ASSERT_EQ(static_cast<int>(m_Player->GetAllMonsters().size()), before + 1);
    // Takes the entry with the highest key as the newcomer; the window's numbers are compared with
    // this monster.
    MyMonster* summoned = m_Player->GetAllMonsters().rbegin()->second;
    EXPECT_TRUE(m_Summon->MonsterInfo()->GetNode().ActiveSelf());
    EXPECT_TRUE(m_Summon->SummonNumbers()->GetNode().ActiveSelf());
    EXPECT_TRUE(m_Summon->AbilitiesView()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Summon->Summon10x()->ActiveSelf());
    EXPECT_EQ(m_Summon->SummonNumbers()->m_InitialNumbers[0]->GetText(),
              std::to_string(summoned->GetBaseCharacteristics(Characteristic::Hitpoints)));
    EXPECT_EQ(m_Summon->ModelCount(), 0u) << "the model comes after the camera's show";
    FinishResult();
    EXPECT_EQ(m_Loader.m_Models.size(), 1u);
    EXPECT_EQ(ShownModels(), 0) << "closing leaves no model";
    EXPECT_FALSE(StageCameraOn());
    EXPECT_EQ(m_HubHost.m_BarsHidden, 0);
    EXPECT_TRUE(m_Main->isCanvasVisible());

    // The first model is still on record although it was returned. Clearing the record makes the
    // ten new models entries 0 to 9, which the loop below matches with the stage cells by index.
    m_Loader.m_Models.clear();
    Tap(m_Page->m_BtnSummon10x.Get());
    ASSERT_TRUE(m_Summon->isCanvasVisible());
    EXPECT_TRUE(m_Summon->Summon10x()->ActiveSelf());
    EXPECT_FALSE(m_Summon->MonsterInfo()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Summon->AbilitiesView()->GetNode().ActiveSelf());
    ASSERT_EQ(m_Summon->Summon10xButtons().size(), 10u);
    for (GUIMonsterButton* tile : m_Summon->Summon10xButtons())
        EXPECT_NE(tile->ShownMonster(), nullptr);
    EXPECT_EQ(m_Player->GetResources(ResourceType::CommonScroll), 0);
    // The models appear during the show and not at its start, so the test waits up to 6 seconds,
    // 180 frames, for all ten.
    StepUntil([this] { return m_Summon->ModelCount() == 10; }, 6.0f);
    Step(2);
    ASSERT_EQ(m_Loader.m_Models.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(m_Loader.m_Models[i]->m_Position, GUISummonWindow::mCells[i]) << i;
        EXPECT_EQ(m_Loader.m_Models[i]->m_Layer, GUISummonWindow::STAGE_LAYER) << i;
    }
    EXPECT_TRUE(StageCameraOn());
    // The show's pooled effects keep the layer a new node gets, since the battle shares them.
    const auto* camera = m_Summon->Stage()->GetComponentInChildren<Engine::Camera>();
    // A fresh node under the stage gets the default layer and so stands in for an effect. The
    // camera has to see that layer as well as the models' own.
    Engine::Node* effect = Engine::Node::Create("Effect", m_Summon->Stage());
    EXPECT_TRUE(camera->SeesLayer(effect->Layer())) << "the stage camera draws the effects";
    EXPECT_TRUE(camera->SeesLayer(GUISummonWindow::STAGE_LAYER));
    EXPECT_FALSE(camera->SeesLayer(GUIHeroBar::MODEL_LAYER)) << "nor the hero bar's models";
    FinishResult();
    EXPECT_EQ(ShownModels(), 0);
}

TEST_F(SummonWindow, SkipShortensTheShowAndBackSkipsUntilOkTakesInput)
{
    m_Player->SetResources(ResourceType::CommonScroll, 2);
    Tap(m_Page->m_BtnSummon.Get());
    // The uncut show is measured first as a reference: it must take more than 180 frames, while
    // the skipped one below has to stay under 60.
    const int full = StepUntil([this] { return m_Summon->CanShowHint(); }, 10.0f);
    EXPECT_GT(full, 6 * 30) << "five seconds of camera, one of waiting, the fade";
    FinishResult();

    Tap(m_Page->m_BtnSummon.Get());
    // A few frames let the sequence get under way, so that Back arrives in the middle of it.
    Step(3);
    // Back in the middle of the show hurries it instead of closing the window under its sequence.
    Key(Engine::Key::Escape);
    EXPECT_TRUE(m_Summon->isCanvasVisible());
    const int skipped = StepUntil([this] { return m_Summon->CanShowHint(); }, 10.0f);
    EXPECT_LT(skipped, 2 * 30);
    EXPECT_EQ(ShownModels(), 1);
    Key(Engine::Key::Escape);
    EXPECT_FALSE(m_Summon->isCanvasVisible()) << "once OK takes input, Back leaves";
    EXPECT_EQ(ShownModels(), 0);
}

TEST_F(SummonWindow, ANewResultOrAClosingCancelsTheRunningShow)
{
    m_Player->SetResources(ResourceType::CommonScroll, 2);
    Tap(m_Page->m_BtnSummon.Get());
    // Waits until a model stands on the stage, because the test is about returning a model that is
    // already shown.
    StepUntil([this] { return m_Summon->ModelCount() == 1; }, 6.0f);
    ASSERT_TRUE(m_Summon->IsSequenceRunning());
    // A second result while the first is on: its models go back and only the new show runs.
    Tap(m_Summon->SkipButton());
    MyMonster* monster = m_Player->GetAllMonsters().begin()->second;
    // The event is raised on the bus directly, without going through the profile. The window has
    // to react to it even though a show is still running.
    m_HubHost.m_Bus.MonsterAwakened(monster);
    Step(2);
    EXPECT_EQ(ShownModels(), 1) << "the awakened monster only";
    EXPECT_TRUE(m_Summon->IsSequenceRunning());
    m_Summon->CloseWindow();
    Step(2);
    EXPECT_FALSE(m_Summon->IsSequenceRunning());
    EXPECT_EQ(ShownModels(), 0);
    // Eight seconds, 240 frames, outlast the six or so of a full show, so a step left over from a
    // cancelled sequence would have had time to bring a model back.
    Step(8 * 30);
    EXPECT_EQ(ShownModels(), 0) << "nothing of the cancelled show comes back";
    EXPECT_FALSE(m_Summon->isCanvasVisible());
}

// A power-up's result fills the experience cell; only a gained level shows the table's "after" column, and a power-up
// that reaches the grade's top stops the bar full and counts as a level-up.
TEST_F(SummonWindow, APowerUpShowsTheAfterColumnOnlyWhenItGainsALevelAndStopsFullAtTheTop)
{
    struct Case
    {
        const char* what;
        int grade;
        int level;
        int materials;
        int materialGrade;
        bool levelUp;
        bool top;
    };
    // The top level is read from the installed lists, so the third case starts one level below it
    // whatever the fixture says.
    const int top1 = MonstersManager::GetMaxLevelForGrade(1);
    for (const Case& c :
         {Case{"no level gained", 5, 20, 1, 1, false, false}, Case{"a level gained", 1, 1, 5, 3, true, false},
          Case{"the grade's top reached", 1, top1 - 1, 5, 3, true, true}})
    {
        SCOPED_TRACE(c.what);
        m_Player->SetResources(ResourceType::Magic, 10000000);
        MyMonster* main = Give("Imp_Fire", c.grade, c.level);
        PlayerInfo::MonsterList materials;
        int gained = 0;
        for (int i = 0; i < c.materials; ++i)
        {
            materials.push_back(Give("Imp_Fire", c.materialGrade, 1));
            gained += MonstersManager::GetExpForMonsterAsMaterial(*materials.back());
        }
        // What is still missing for the next level: if the level takes 100 and the monster holds
        // 30, need is 70. The assertion after it makes sure that the grades and counts in the
        // table really produce the case they are named for.
        const int need = MonstersManager::GetExpForTheNextLevel(c.grade, c.level) - main->GetExperience();
        ASSERT_EQ(gained > need, c.levelUp) << "the fixture's numbers suit the case: " << gained << " of " << need;

        // Called on the profile directly, without the panel; the window opens through the
        // profile's own notification.
        ASSERT_EQ(m_Player->PowerUpHero(main, materials), VeskErrors::NoError);
        Step(2);
        ASSERT_TRUE(m_Summon->isCanvasVisible());
        GUIPowerUpNumbers* table = m_Summon->PowerUpNumbers();
        EXPECT_FALSE(table->m_BonusBar->ActiveSelf()) << "the after column waits for the experience";
        // Waits for the sequence itself to end, because the experience cell and the after column
        // reach their final state in the course of it.
        StepUntil([this] { return !m_Summon->IsSequenceRunning(); }, 12.0f);
        ASSERT_FALSE(m_Summon->IsSequenceRunning());

        GUIMonsterCell* cell = m_Summon->ProgressCell();
        EXPECT_EQ(cell->m_WasLevelUp, c.levelUp);
        // The bar counts as completed when the grade's top is reached. An ordinary level-up sets
        // the level-up flag but leaves this one off.
        EXPECT_EQ(cell->m_AnimationCompleted, c.top);
        EXPECT_EQ(table->m_BonusBar->ActiveSelf(), c.levelUp);
        if (c.levelUp)
        {
            EXPECT_EQ(table->m_UpgradeLevel->GetText(), "▶ " + std::to_string(main->GetLevel()));
        }
        if (c.top)
        {
            EXPECT_EQ(main->GetLevel(), top1);
            EXPECT_FLOAT_EQ(cell->m_ProgressBar->m_Slider->Value(), 1.0f) << "the bar stops full";
        }
        // Closes the result so that the next case starts from a hidden window and its visibility
        // check means something.
        Tap(m_Summon->OkButton());
        Step(2);
    }
}

TEST_F(SummonWindow, AFailedSummonStillStopsListening)
{
    // Without scrolls the profile refuses, so the tap ends in a message box and no result arrives
    // for the window to show.
    m_Player->SetResources(ResourceType::CommonScroll, 0);
    Tap(m_Page->m_BtnSummon.Get());
    ASSERT_TRUE(BoxOpen());
    EXPECT_FALSE(m_Summon->isCanvasVisible());
    // A summon from elsewhere (a reward) is no show of this window.
    MyMonster* gift = nullptr;
    ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 1, 1, GeneralQuality::Common, gift), VeskErrors::NoError);
    m_Player->SetResources(ResourceType::CommonScroll, 1);
    // The same scroll that the panel has selected, but summoned without its button. The window
    // must stay closed, which shows that the failed tap left nothing waiting for a result.
    ASSERT_EQ(m_Player->SummonHero(*m_Scroll, 1), VeskErrors::NoError);
    Step(2);
    EXPECT_FALSE(m_Summon->isCanvasVisible());
}

} // namespace
