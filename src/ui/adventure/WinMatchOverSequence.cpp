// The result window's timed sequence: flash, label, panel, experience, tap, chest and drop, and the way out.
#include "battle/field/MonsterOnTheField.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/adventure/IMatchOverHost.h"
#include "ui/adventure/WinMatchOver.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIProgressBar.h"
#include "ui/framework/IGuiHost.h"
#include "ui/widgets/GUIMonsterCell.h"

#include <algorithm>
#include <utility>

namespace RUI
{

namespace
{

/// The hub's clamped frame time: the sequence follows the battle speed's clock as the hub steps it.
float FrameTime()
{
    // Without a host the frame time is zero, so a timed loop stops advancing and ends just when
    // m_SkipAnimation is set.
    const IGuiHost* host = IGuiHost::Current();
    return host ? host->LastDeltaTime() : 0.0f;
}

void SetGroup(Engine::CanvasGroup* group, float alpha)
{
    if (group)
        group->SetAlpha(alpha);
}

} // namespace

bool WinMatchOver::TakeSkip()
{
    // Reading and clearing in one step means a skip request is consumed once.
    return std::exchange(m_SkipAnimation, false);
}

// Clears the skip flag first, so a tap made during an earlier step does not count, then yields a
// frame at a time until the flag is set from outside. The flag is still set on return, so a timed
// step that follows has to clear it or it would end at once.
Engine::Routine WinMatchOver::WaitForTap()
{
    m_SkipAnimation = false;
    m_WaitingForTap = true;
    while (!m_SkipAnimation)
        co_await Engine::EndOfFrame();
    m_WaitingForTap = false;
}

// Runs the stages in order as one coroutine. Each timed loop ends on time or on m_SkipAnimation,
// and the line after it writes the end state, so a skip never leaves a half-finished pose. The
// flag is cleared at chosen points, and these decide how far one tap reaches: flash, delay and
// label move go together, the panel fade is next, then the experience fill.
Engine::Routine WinMatchOver::AnimateBackground()
{
    co_await AnimateFlashImage(m_InitColor, m_FinalColor);

    for (float t = 0.0f; !m_SkipAnimation && t < DelayBeforeMovingLabel; t += FrameTime())
        co_await Engine::EndOfFrame();

    // Time is added before drawing and capped at 1, so the last step lands on the end height.
    // LabelPosition holds the start height in x and the end height in y: from 300 to 100, a
    // quarter of the way gives 300 * 0.75 + 100 * 0.25 = 250.
    for (float t = 0.0f; !m_SkipAnimation && t < LabelMoveTime;)
    {
        t += FrameTime();
        const float d = std::min(t / LabelMoveTime, 1.0f);
        SetLabelHeight(LabelPosition.x * (1.0f - d) + LabelPosition.y * d);
        co_await Engine::EndOfFrame();
    }
    // Needed when the move was skipped, as the loop may not have run at all.
    SetLabelHeight(LabelPosition.y);
    m_SkipAnimation = false;

    // Alpha is drawn before time is added, so the loop stops short of 1 and the line after it has
    // to finish the fade.
    for (float t = 0.0f; !m_SkipAnimation && t < PanelAppearTime; t += FrameTime())
    {
        SetGroup(m_FullPanel.Get(), t / PanelAppearTime);
        co_await Engine::EndOfFrame();
    }
    SetGroup(m_FullPanel.Get(), 1.0f);

    // A tap that cut the panel fade short must not skip the experience fill too.
    m_SkipAnimation = false;
    co_await AnimateExperienceEarn();

    co_await WaitForTap();

    // A cancelled drop shows a message in place of the chest and goes on without a second tap.
    if (m_Results == MatchResult::Victory && m_AnimationMode != AnimationMode::Arena)
    {
        GUIMan* manager = m_MyManager();
        if (m_Loot && m_Loot->m_CancelledDrop)
        {
            if (manager)
                manager->ShowLocalizedMessage("InventoryFull");
        }
        else
        {
            co_await ShowChest();
            const auto closed = [this] { DropWindowWasClosed(); };
            // A monster takes precedence over a rune. With neither, or with no manager to show
            // them, the resources window is used.
            if (m_Loot && m_Loot->m_MyMonster && manager)
                manager->ShowDropMessage(*m_Loot->m_MyMonster, closed);
            else if (m_Loot && m_Loot->m_Rune && manager)
                manager->ShowRuneDrop(m_Loot->m_Rune, closed, true);
            else
                ShowDropResourcesWindow();
            // A drop message's close asks for the skip, and so does a tap; a rune with no rune window waits for
            // the tap alone.
            co_await WaitForTap();
            // When a story result is pending the chest stays up here and is switched off in the
            // story branch below.
            if (m_ChestRenderer && m_StoryCompleteResult == StoryCompleteResult::None)
                m_ChestRenderer->SetActive(false);
        }
    }

    // One-shot request to leave early: it is cleared before leaving, and the story and button
    // stages are passed over.
    if (m_ShortCallback)
    {
        m_ShortCallback = false;
        BackClicked();
        co_return;
    }

    // Both ways through this branch leave the window, so a story level never reaches the buttons
    // panel.
    if (IsStoryLevel())
    {
        if (m_StoryCompleteResult == StoryCompleteResult::None)
        {
            BackClicked();
            co_return;
        }
        SetGroup(m_FullPanel.Get(), 0.0f);
        CreateLevelUpLabel();
        co_await WaitForTap();
        GUIMan* manager = m_MyManager();
        const DungeonDifficulty* difficulty = m_DungeonLevel->m_DungeonDifficulty;
        const Dungeon* dungeon = m_DungeonLevel->GetDungeon();
        if (manager && m_StoryCompleteResult == StoryCompleteResult::NewDifficulty && difficulty)
            manager->ShowDifficultyComplete(*difficulty, nullptr);
        else if (manager && m_StoryCompleteResult == StoryCompleteResult::NewPlanet && dungeon)
        {
            // When there is no next dungeon, no window is shown and the sequence goes straight on
            // to leave.
            if (const Dungeon* next = dungeon->GetNextDungeon())
                manager->ShowNewStory(*next,
                                      []
                                      {
                                          // The host is looked up when the callback runs, not
                                          // captured now, so the call is skipped if there is none
                                          // by then.
                                          if (IMatchOverHost* host = IMatchOverHost::Current())
                                              host->TravelToNewPlanet();
                                      });
        }
        if (m_ChestRenderer)
            m_ChestRenderer->SetActive(false);
        if (IGuiHost* host = GetGameManager())
            host->SetPageCamera(PageType::Game, false);
        m_StoryCompleteResult = StoryCompleteResult::None;
        BackClicked();
        co_return;
    }

    // The last WaitForTap returned with the flag set; without this reset the cross-fade would be
    // skipped every time.
    m_SkipAnimation = false;
    for (float t = 0.0f; !m_SkipAnimation && t < SwitchPanelsTime; t += FrameTime())
    {
        // The two alphas add up to 1: a quarter of the way through, info is at 0.75 and buttons at
        // 0.25.
        SetGroup(m_InfoPanel.Get(), 1.0f - t / SwitchPanelsTime);
        SetGroup(m_ButtonsPanel.Get(), t / SwitchPanelsTime);
        co_await Engine::EndOfFrame();
    }
    SetGroup(m_InfoPanel.Get(), 0.0f);
    if (m_ButtonsPanel)
    {
        // Input is enabled after the fade, once the buttons are fully visible.
        m_ButtonsPanel->SetAlpha(1.0f);
        m_ButtonsPanel->SetInteractable(true);
        m_ButtonsPanel->SetBlocksRaycasts(true);
    }
}

// Goes from clear white to full white, then to the start colour, then to the final one. After a
// skip no loop body runs and nothing yields, so the remaining paints fall through to the final
// colour in the same frame.
Engine::Routine WinMatchOver::AnimateFlashImage(glm::vec4 start, glm::vec4 final)
{
    Engine::UiImage* background = m_BackgroundImage.Get();
    auto paint = [background](const glm::vec4& colour)
    {
        if (background)
            background->SetColor(colour);
    };
    const glm::vec4 white(1.0f);
    paint({1.0f, 1.0f, 1.0f, 0.0f});
    for (float t = 0.0f; !m_SkipAnimation && t < WhiteSparkDuration; t += FrameTime())
    {
        paint({1.0f, 1.0f, 1.0f, t / WhiteSparkDuration});
        co_await Engine::EndOfFrame();
    }
    paint(white);
    if (!m_SkipAnimation)
        co_await Engine::EndOfFrame();
    for (float t = 0.0f; !m_SkipAnimation && t < WhiteFadeDuration; t += FrameTime())
    {
        const float d = t / WhiteFadeDuration;
        // The alpha runs from 1 to that of the start colour: with start.a at 0.5, halfway gives 1
        // - 0.5 + 0.25 = 0.75. The tint stays white until the start colour is painted after the
        // loop.
        paint({1.0f, 1.0f, 1.0f, 1.0f - d + d * start.a});
        co_await Engine::EndOfFrame();
    }
    paint(start);
    for (float t = 0.0f; !m_SkipAnimation && t < BlackAppearDuration; t += FrameTime())
    {
        const float d = t / BlackAppearDuration;
        paint(final * d + start * (1.0f - d));
        co_await Engine::EndOfFrame();
    }
    paint(final);
}

// Animates counters kept in the cells and only reads the monsters. Cell i belongs to team member
// i, and the shorter of the two lists bounds the loop.
Engine::Routine WinMatchOver::AnimateExperienceEarn()
{
    const std::vector<MonsterOnTheField*> team = ActiveTeam();
    for (float t = 0.0f; !m_SkipAnimation && t < EXPERIENCE_FILL_TIME;)
    {
        const float dt = FrameTime();
        t += dt;
        for (std::size_t i = 0; i < team.size() && i < m_MonsterCells.size(); ++i)
        {
            GUIMonsterCell* cell = m_MonsterCells[i].Get();
            const MyMonster* owned = team[i]->GetMyMonster();
            if (!cell || !owned || cell->m_AnimationCompleted)
                continue;
            // Each frame adds its share of the earned experience: a frame lasting a tenth of the
            // fill time adds 30 out of 300. The last frame may overshoot, which the final pass
            // corrects.
            cell->m_StartingExp += dt * static_cast<float>(cell->m_EarnedExp) / EXPERIENCE_FILL_TIME;
            // Tested once per cell per frame, so several levels gained are climbed over successive
            // frames.
            if (cell->m_StartingExp >= static_cast<float>(cell->m_NextLevelExp))
            {
                if (cell->m_LevelUpText)
                    cell->m_LevelUpText->GetNode().SetActive(true);
                ++cell->m_StartingLevel;
                // At the grade's top level the bar is filled and the cell drops out of the
                // animation, so no further threshold is looked up.
                if (cell->m_StartingLevel >= MonstersManager::GetMaxLevelForGrade(owned->GetGrade()))
                {
                    cell->m_AnimationCompleted = true;
                    if (cell->m_ProgressBar)
                        cell->m_ProgressBar->SetProgress(1.0f, false, false);
                    continue;
                }
                // The surplus carries over: 130 against a need of 100 leaves 30 towards the next
                // level. The old threshold must be subtracted before it is replaced.
                cell->m_StartingExp -= static_cast<float>(cell->m_NextLevelExp);
                cell->m_NextLevelExp = MonstersManager::GetExpForTheNextLevel(owned->GetGrade(), cell->m_StartingLevel);
            }
            if (cell->m_ProgressBar && cell->m_NextLevelExp > 0)
                cell->m_ProgressBar->SetProgress(cell->m_StartingExp / static_cast<float>(cell->m_NextLevelExp), false,
                                                 false);
        }
        co_await Engine::EndOfFrame();
    }
    // The true final state, whatever the fill reached.
    for (std::size_t i = 0; i < team.size() && i < m_MonsterCells.size(); ++i)
    {
        GUIMonsterCell* cell = m_MonsterCells[i].Get();
        const MyMonster* owned = team[i]->GetMyMonster();
        if (!cell || !owned)
            continue;
        // A need of zero shows a full bar and avoids the division.
        const int need = owned->GetMaxExperience();
        if (cell->m_ProgressBar)
            cell->m_ProgressBar->SetProgress(
                need > 0 ? static_cast<float>(owned->GetExperience()) / static_cast<float>(need) : 1.0f, false, false);
        // Overrides what the fill did to the label, which also covers a fill skipped before the
        // level-up was reached.
        if (cell->m_LevelUpText)
            cell->m_LevelUpText->GetNode().SetActive(cell->m_ShowText);
    }
}

Engine::Routine WinMatchOver::ShowChest()
{
    ShowLabelArea(false);
    ReturnPooled();
    if (m_ChestRenderer)
        m_ChestRenderer->SetActive(true);
    // Scaled time: a tap does not shorten the chest.
    co_await Engine::WaitSeconds(CHEST_TIME);
}

} // namespace RUI
