#pragma once

#include "engine/core/Routine.h"
#include "foundation/types/MatchResult.h"
#include "ui/framework/GUIWindow.h"
#include "ui/framework/ScreenWindows.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

class ComplexButton_New;
class DungeonLevel;
class LevelDrop;
class MonsterOnTheField;
namespace Engine
{
class CanvasGroup;
class Node;
class RectTransform;
class Text;
class UiImage;
} // namespace Engine
namespace RUI
{

class GUIButtonWithPrice;
class GUILevelUp;
class IMatchOverHost;
class GUIMonsterCell;
class GUIResources;

/// The result screen after a dungeon, story or arena fight: a white flash that settles into a dim veil, the victory
/// or defeat label rising, the rewards and the team's experience bars filling, then after a tap the chest and the
/// message for what dropped, and at the end Replay, Next and Back or a return to the planet by itself. A tap cuts
/// every stage short but the chest; the Back key does nothing.
class WinMatchOver final : public GUIWindow, public IMatchOverWindow
{
public:
    enum class AnimationMode
    {
        Normal,
        Arena,
    };
    using Team = std::vector<MonsterOnTheField*>;

    static constexpr int c_ArenaResource_Index = 3;
    /// Seconds the earned experience takes to fill the bars.
    static constexpr float EXPERIENCE_FILL_TIME = 2.0f;
    static constexpr float CHEST_TIME = 2.5f;
    static constexpr float TUTORIAL_DELAY = 0.5f;

    // Timing and colours; the layout may change them.
    float WhiteSparkDuration = 0.1f;
    float WhiteFadeDuration = 0.5f;
    float BlackAppearDuration = 1.0f;
    float DelayBeforeMovingLabel = 2.0f;
    float LabelMoveTime = 1.0f;
    /// x: the label's start height, y: its end height.
    glm::vec2 LabelPosition{180.0f, 400.0f};
    float PanelAppearTime = 1.0f;
    float SwitchPanelsTime = 0.5f;
    glm::vec4 m_InitColor{1.0f, 1.0f, 1.0f, 0.5f};
    glm::vec4 m_FinalColor{0.0f, 0.0f, 0.0f, 0.5f};

    // Filled by the window manager; the team is the battle's as it stands.
    void PrepareMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level) override;
    void PrepareArenaOver(MatchResult result, const LevelDrop* drop) override;
    void SetStoryCompleteResult(StoryCompleteResult result) override;
    /// The same with the team given, for callers that hold it.
    void PrepareMatchOver(MatchResult result, const LevelDrop* loot, const DungeonLevel* level, const Team& team);

    void InInitWindow() override;
    void InShow() override;
    void InHide() override;
    void Localize() override;
    /// The device Back key does not leave the result screen.
    void BackClick(GUIButtonBase* btn) override;

    void ReplayClicked();
    void NextClicked();
    /// Also how the sequence leaves the screen by itself.
    void BackClicked();
    void SkipButtonPressed() { m_SkipAnimation = true; }
    void DropWindowWasClosed() { m_SkipAnimation = true; }

    // What a test or the driver can see.
    MatchResult Result() const { return m_Results; }
    StoryCompleteResult StoryResult() const { return m_StoryCompleteResult; }
    bool IsShort() const { return m_ShortCallback; }
    bool IsWaitingForTap() const { return m_WaitingForTap; }
    GUIResources* ResourceTile(int index) const;
    GUIMonsterCell* MonsterCell(int index) const;
    std::size_t MonsterCellCount() const { return m_MonsterCells.size(); }
    GUIButtonWithPrice* ReplayButton() const { return m_Btn_Replay.Get(); }
    GUIButtonWithPrice* NextButton() const { return m_Btn_Next.Get(); }
    GUIButtonWithPrice* BackButtonOfPanel() const { return m_Btn_Back.Get(); }
    ComplexButton_New* SkipButton() const { return m_BtnSkip.Get(); }
    Engine::CanvasGroup* ButtonsPanel() const { return m_ButtonsPanel.Get(); }
    Engine::CanvasGroup* FullPanel() const { return m_FullPanel.Get(); }
    Engine::Text* LevelName() const { return m_LevelName.Get(); }
    Engine::Text* RatingText() const { return m_RatingText.Get(); }
    Engine::UiImage* Background() const { return m_BackgroundImage.Get(); }
    Engine::RectTransform* LabelArea() const { return m_VictoryLabelTransform.Get(); }
    Engine::Node* Chest() const { return m_ChestRenderer.Get(); }
    GUILevelUp* LevelUpBanner() const { return m_LevelUpLabel.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "WinMatchOver"; }

private:
    // Preparation
    void SetLevelName(const DungeonLevel* level);
    void ShowMonstersEXP(const Team& team);
    void SetReplay(const DungeonLevel* level);
    void SetNext(const DungeonLevel* level);
    void SetEnergy();
    void TryToShowTutorial(const DungeonLevel* level);
    void TryShowRuneTutorial(const DungeonLevel* level);
    void MakeShortWindow(Callback afterClose);
    void SetResources();
    /// The rewards shown on the tiles fly from there to the player bar.
    void FlyRewards();
    void SetRating();
    void SetMatchResultLabel();
    void ShowLabelArea(bool show);
    /// Hands the result label, the level-up banner and the chest back.
    void ReturnPooled();
    void CreateLevelUpLabel();
    bool ShowDropResourcesWindow();
    void PressButton(VeskErrors (IMatchOverHost::*action)());
    bool IsStoryLevel() const;
    /// The active members of the team in order; each has the cell of its position.
    std::vector<MonsterOnTheField*> ActiveTeam() const;
    void SetLabelHeight(float height);
    bool TakeSkip();

    // Sequences, hosted on this window.
    Engine::Routine AnimateBackground();
    Engine::Routine AnimateFlashImage(glm::vec4 start, glm::vec4 final);
    Engine::Routine AnimateExperienceEarn();
    Engine::Routine ShowChest();
    Engine::Routine WaitForTap();
    static Engine::Routine StartInitialTutorial(MatchResult result);

    std::vector<Engine::Handle<GUIResources>> m_Resource;
    Engine::Handle<Engine::Node> m_NormalRewards;
    Engine::Handle<Engine::Node> m_ArenaRewards;
    std::vector<Engine::Handle<GUIMonsterCell>> m_MonsterCells;
    Engine::Handle<Engine::Text> m_RatingText;
    Engine::Handle<Engine::CanvasGroup> m_FullPanel;
    Engine::Handle<Engine::CanvasGroup> m_InfoPanel;
    Engine::Handle<Engine::CanvasGroup> m_ButtonsPanel;
    Engine::Handle<Engine::Text> m_RewardLabel;
    Engine::Handle<Engine::Text> m_LevelName;
    Engine::Handle<Engine::Text> m_TapToContinue;
    Engine::Handle<Engine::UiImage> m_BackgroundImage;
    Engine::Handle<Engine::RectTransform> m_VictoryLabelTransform;
    /// The victory and defeat labels of the label area; the one of the result is shown.
    Engine::Handle<Engine::Node> m_VictoryLabel;
    Engine::Handle<Engine::Node> m_DefeatLabel;
    Engine::Handle<Engine::Node> m_ChestRenderer;
    Engine::Handle<ComplexButton_New> m_BtnSkip;
    Engine::Handle<GUIButtonWithPrice> m_Btn_Replay;
    Engine::Handle<GUIButtonWithPrice> m_Btn_Next;
    Engine::Handle<GUIButtonWithPrice> m_Btn_Back;
    Engine::Handle<GUIResources> m_CurrentEnergy;

    MatchResult m_Results = MatchResult::None;
    AnimationMode m_AnimationMode = AnimationMode::Normal;
    StoryCompleteResult m_StoryCompleteResult = StoryCompleteResult::None;
    /// A copy: the hub's drop record is reused by the next match while this window still shows it.
    std::unique_ptr<LevelDrop> m_Loot;
    const DungeonLevel* m_DungeonLevel = nullptr;
    Team m_MonstersList;
    bool m_SkipAnimation = false;
    bool m_ShortCallback = false;
    bool m_WaitingForTap = false;
    Engine::Handle<GUILevelUp> m_LevelUpLabel;
    Engine::RoutineHandle m_Sequence;
};

} // namespace RUI
