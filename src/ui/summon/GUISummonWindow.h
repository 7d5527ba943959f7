#pragma once

#include "engine/core/Routine.h"
#include "foundation/assets/ReusableClass.h"
#include "foundation/events/BusTypes.h"
#include "ui/framework/GUIWindow.h"

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class ActiveMonster;
class MyMonster;
class PrefabInfo;
class PrefabInfoWithInitializer;
class Summon;

namespace Engine
{
class Camera;
class CanvasGroup;
class Node;
class Text;
} // namespace Engine

namespace RUI
{

class GUIAbilitiesView;
class GUIMonsterButton;
class GUIMonsterCell;
class GUIMonsterInfo;
class GUIPowerUpNumbers;
class TextButton;

/// Plays the outcome of a summon, an awakening, an evolution or a power-up: it opens by itself when the profile
/// announces one, plays an effect while the summon camera moves, puts the monster's model (or up to ten) on its
/// stage, fills its panels with the monster's numbers and fades in its bottom bar, whose OK leaves. The skip
/// control, and Back until the bar takes input, shortens the wait. Closing or a new opening cancels the running
/// sequence and gives every model and the camera back.
class GUISummonWindow final : public GUIWindow
{
public:
    /// The render layer of the summon stage; the hero bar's models use another, so each camera sees its own.
    static constexpr int STAGE_LAYER = 12;
    static constexpr int MAX_MODELS = 10;
    static constexpr float mDistances = 2.0f;
    /// Where ten models stand: rows of three, four and three, neighbours two units apart.
    static const std::array<glm::vec3, MAX_MODELS> mCells;

    void InInitWindow() override;
    void Localize() override;
    void InShow() override;
    void InHide() override;
    void EscapePressed() override;

    /// The evolution page switches the summon listener on just before asking the profile and off right after.
    void PrepareForSummon();
    void SummonWasMade();
    void BackButtonClicked(GUIButtonBase* button);
    /// The bottom bar takes input: the tutorials wait for it before pointing at OK.
    bool CanShowHint() const;
    void ShowBottomGroup(bool show);
    void OpenThisWindow(MyMonster& monster);
    void ReturnActiveMonsters();

    // The profile's announcements, raised inside its actions.
    void NewMonsterWasSummoned(const Game::Main::MonsterList& monsters, Summon* summon);
    void MonsterWasAwakened(MyMonster* monster);
    void MonsterStartedToPowerUp(MyMonster* monster);
    void MonsterPowerUp(MyMonster* monster);
    void MonsterStartedToEvolve(MyMonster* monster);
    void MonsterEvolved(MyMonster* monster);

    std::size_t ModelCount() const { return m_ActiveMonsters.size(); }
    const std::vector<ActiveMonster*>& ActiveMonsters() const { return m_ActiveMonsters; }
    bool IsSequenceRunning() const { return m_Sequence.IsRunning(); }
    bool SkipRequested() const { return m_SkipAnimation; }
    Engine::Node* Stage() const { return m_Stage.Get(); }
    GUIMonsterInfo* MonsterInfo() const { return m_MonsterInfo.Get(); }
    GUIMonsterCell* ProgressCell() const { return m_ProgressCell.Get(); }
    GUIPowerUpNumbers* SummonNumbers() const { return m_SummonNumbers.Get(); }
    GUIPowerUpNumbers* PowerUpNumbers() const { return m_PowerUpNumbers.Get(); }
    GUIPowerUpNumbers* EvolveNumbers() const { return m_EvolveNumbers.Get(); }
    GUIAbilitiesView* AbilitiesView() const { return m_AbilitiesView.Get(); }
    Engine::Node* Summon10x() const { return m_Summon10xTrm.Get(); }
    const std::vector<GUIMonsterButton*>& Summon10xButtons() const { return m_Summon10xButtons; }
    TextButton* OkButton() const { return m_OkButton.Get(); }
    GUIButtonBase* SkipButton() const { return m_BackButton.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUISummonWindow"; }

protected:
    void OnDestroy() override;

private:
    enum class Panel
    {
        MonsterInfo,
        ProgressCell,
        SummonNumbers,
        PowerUpNumbers,
        EvolveNumbers,
        Abilities,
        TenTiles,
    };
    void ShowPanels(std::initializer_list<Panel> shown);
    void MakeStage();
    /// Frames the stage for one model or for the rows of several.
    void FrameStage(std::size_t models);
    Engine::Node* ModelAnchor() const;
    void AddModel(MyMonster& monster, const glm::vec3& offset);
    void Run(Engine::Routine sequence);
    float FrameTime() const;

    using Effect = std::shared_ptr<PrefabInfoWithInitializer>;
    Engine::Routine ShowCameraAnimation(float time, Effect effect);
    Engine::Routine ShowBottomBar();
    Engine::Routine ShowSummonAnimation(std::vector<ReusableRef<MyMonster>> monsters);
    Engine::Routine ShowAwakeAnimation(ReusableRef<MyMonster> monster);
    Engine::Routine ShowEvolveAnimation(ReusableRef<MyMonster> monster);
    Engine::Routine ShowPowerUpAnimation(ReusableRef<MyMonster> monster);
    Engine::Routine AnimateExperienceEarn(ReusableRef<MyMonster> monster);

    Engine::Handle<GUIMonsterInfo> m_MonsterInfo;
    Engine::Handle<GUIMonsterCell> m_ProgressCell;
    Engine::Handle<GUIPowerUpNumbers> m_SummonNumbers;
    Engine::Handle<GUIPowerUpNumbers> m_PowerUpNumbers;
    Engine::Handle<GUIPowerUpNumbers> m_EvolveNumbers;
    Engine::Handle<GUIAbilitiesView> m_AbilitiesView;
    Engine::Handle<Engine::Node> m_Summon10xTrm;
    Engine::Handle<Engine::Text> m_SkipLabel;
    Engine::Handle<TextButton> m_OkButton;
    Engine::Handle<Engine::CanvasGroup> m_BottomGroup;
    Engine::Handle<GUIButtonBase> m_BackButton;

    std::vector<GUIMonsterButton*> m_Summon10xButtons;
    std::vector<std::shared_ptr<PrefabInfo>> m_Summon10xInfos;
    std::vector<ActiveMonster*> m_ActiveMonsters;
    /// The stage the window's own camera looks at when the scene has no UI camera rig.
    Engine::Handle<Engine::Node> m_Stage;
    Engine::Handle<Engine::Node> m_StageAnchor;
    Engine::Handle<Engine::Camera> m_StageCamera;
    Engine::RoutineHandle m_Sequence;
    Game::Main::EventManager* m_Bus = nullptr;
    bool m_SkipAnimation = false;
    bool m_ListensToSummons = false;
};

} // namespace RUI
