#pragma once

// The two long tutorial scripts played by a host: the game's dungeons, monsters and texts, the real story dialog,
// drop and elements windows over stand-ins, and a hub that records what the scripts ask of it.

#include "battle/manager/BattleManager.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"
#include "ui/adventure/WinDropMessage.h"
#include "ui/dungeons/AdventureFixture.h"
#include "ui/framework/GUIMessageBox.h"
#include "ui/settings/WinElements.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/ILongTutorialHost.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace LongTutorialTest
{

/// The hub as the scripts see it: it records every call and answers the Zuzu challenge as told.
class ScriptHost final : public RUI::ILongTutorialHost
{
public:
    std::vector<int> m_Waves;
    std::vector<std::string> m_TutorialEvents;
    std::vector<std::string> m_CustomEvents;
    GameMode m_Mode = GameMode::Preparations;
    int m_Practices = 0;
    int m_IdleShows = 0;
    int m_Losses = 0;
    int m_EnergyResets = 0;
    int m_EnergyResetsButFirst = 0;
    int m_Saves = 0;
    int m_DelayedSaves = 0;
    int m_Travels = 0;
    int m_DropsCleared = 0;
    int m_ZuzuCalls = 0;
    int m_ZuzuAnswer = 0;
    Engine::Node* m_GestureObject = nullptr;

    void StartTutorial() override { m_Mode = GameMode::Tutorial; }
    void ShowIdlingHeroes() override { ++m_IdleShows; }
    void StartTutorialPractice() override
    {
        // The hub starts the fight only in its tutorial mode.
        if (m_Mode == GameMode::Tutorial)
            ++m_Practices;
    }
    void MyTeamLostInTutorial() override { ++m_Losses; }
    void ResetMyTeamEnergy() override { ++m_EnergyResets; }
    void SaveGameProgressWithDelay() override { ++m_DelayedSaves; }
    void TravelToNewPlanet() override { ++m_Travels; }
    void SendTutorialEvent(const std::string& name) override { m_TutorialEvents.push_back(name); }
    void PlaceTutorialWave(int n) override { m_Waves.push_back(n); }
    void SetGameMode(GameMode mode) override { m_Mode = mode; }
    void ResetMyTeamEnergyButFirst() override { ++m_EnergyResetsButFirst; }
    int TryToChallengeZuzu() override
    {
        ++m_ZuzuCalls;
        return m_ZuzuAnswer;
    }
    void ClearDrop() override { ++m_DropsCleared; }
    void SaveProgress() override { ++m_Saves; }
    void SendCustomEvent(const std::string& name) override { m_CustomEvents.push_back(name); }
    Engine::Node* GestureObjectOf(MonsterOnTheField*) override { return m_GestureObject; }

    bool Sent(const std::string& name) const
    {
        return std::find(m_TutorialEvents.begin(), m_TutorialEvents.end(), name) != m_TutorialEvents.end();
    }
};

class LongTutorialScene : public AdventureTest::AdventureScene
{
protected:
    void SetUp() override
    {
        AdventureScene::SetUp();
        auto meta = std::make_shared<BasicParamsMeta>();
        TutorialData& data = meta->m_TutorialData;
        data.m_SummonedMonster = "Coralback_Fire";
        data.m_SummonedMonster2 = "Tidesnap_Fire";
        data.m_PowerUpMonster = "Zephyrook_Fire";
        data.m_ExperienceForBattles = 10;
        data.m_PlayerExperienceForTheFirstLevels = {30, 60, 100, 150};
        BasicParams::InitParams(meta);
        BattleManager::Reset();
        AddContentWindow<RUI::WinDropMessage>(RUI::WinType::WinDropMessage, "ui/windows/DropMessage.xml");
        AddContentWindow<RUI::WinElements>(RUI::WinType::WinElements, "ui/windows/Elements.xml");
        Start();
        m_Dialog = dynamic_cast<RUI::WinStoryMessage*>(m_Manager->GetWindowByType(RUI::WinType::WinStoryMessage));
        ASSERT_TRUE(m_Dialog);
        m_Script.m_GestureObject = &m_Battle->GetNode();
    }
    void TearDown() override
    {
        BattleManager::Reset();
        AdventureScene::TearDown();
    }

    std::string Line() const { return m_Dialog->MessageBox()->HeroMessage()->GetText(); }
    std::string Speaker() const { return m_Dialog->MessageBox()->HeroName()->GetText(); }
    bool DialogOpen() const { return m_Manager->GetCurrentCommonWindow() == m_Dialog; }
    bool WindowOpen(RUI::WinType type) const
    {
        return m_Manager->GetCurrentCommonWindow() == m_Manager->GetWindowByType(type);
    }
    /// Waits until a line of that key is on screen (in the built English texts) and taps it away.
    void TapLine(const std::string& key)
    {
        const std::string text = Game::LocalizeHelper::LocalizeString(key);
        for (int frame = 0; frame < 400 && !(DialogOpen() && Line() == text); ++frame)
            Step();
        ASSERT_TRUE(DialogOpen() && Line() == text) << "the line " << key << " is shown; on screen: " << Line();
        // The dialog takes taps only after its minimum time on the real clock, which this scene sets by hand.
        Step(40);
        m_Clock->Advance(2.0);
        Step();
        // The middle of the screen, where the dialog's tap area takes it.
        ClickPixel({750.0f, 450.0f});
        Step(3);
    }
    void TapLines(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
        {
            SCOPED_TRACE(key);
            TapLine(key);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
    /// Waits for a window of the game's content to open and closes it with its exit button.
    void CloseWindowWhenOpen(RUI::WinType type)
    {
        for (int frame = 0; frame < 200 && !WindowOpen(type); ++frame)
            Step();
        ASSERT_TRUE(WindowOpen(type)) << RUI::WinTypeName(type);
        Step(40);
        RUI::GUIWindow* window = m_Manager->GetWindowByType(type);
        ASSERT_TRUE(window->ExitButton());
        ClickOn(*window->ExitButton()->m_RectTransform());
        Step(40);
    }
    /// A guided list has started; the scene lacks the pages it leads through, so the player's part is skipped.
    void FinishStepList()
    {
        Step(2);
        ASSERT_TRUE(m_Manager->GetGUITutorial()->IsPlaying());
        m_Manager->GetGUITutorial()->SkipList();
        Step(2);
    }
    void SuperAttackReady() { m_Host.m_Bus.MonsterSuperAttackIsReady(nullptr); }
    void SuperAttackCast()
    {
        m_Host.m_Bus.MonsterSuperAttackWasCasted(nullptr);
        Step(40);
    }
    static std::size_t FreeGestures() { return BattleManager::GetAvailableGestures().size(); }

    ScriptHost m_Script;
    RUI::WinStoryMessage* m_Dialog = nullptr;
};

} // namespace LongTutorialTest
