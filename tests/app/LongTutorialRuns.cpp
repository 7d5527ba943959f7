#include "LongTutorialRuns.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "gameflow/GameManager.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"
#include "ui/adventure/HPBar.h"
#include "ui/tutorial/TutorialNew.h"

namespace Orv::Test
{

Game::GameManager& HubScriptHost::Hub()
{
    return *Game::GameManager::GetGameManager();
}

void HubScriptHost::StartTutorial()
{
    Hub().StartTutorial();
}

void HubScriptHost::ShowIdlingHeroes()
{
    Hub().ShowIdlingHeroes();
}

void HubScriptHost::StartTutorialPractice()
{
    Hub().StartTutorialPractice();
}

void HubScriptHost::MyTeamLostInTutorial()
{
    Hub().MyTeamLostInTutorial();
}

void HubScriptHost::ResetMyTeamEnergy()
{
    Hub().ResetMyTeamEnergy();
}

void HubScriptHost::SaveGameProgressWithDelay()
{
    Hub().SaveGameProgressWithDelay();
}

void HubScriptHost::TravelToNewPlanet()
{
    Hub().TravelToNewPlanet();
}

void HubScriptHost::SendTutorialEvent(const std::string& name)
{
    if (Game::Analytics::AnalyticsEvents* analytics = Hub().GetAnalytics())
        analytics->SendTutorialEvent(name);
}

void HubScriptHost::SendCustomEvent(const std::string& name)
{
    if (Game::Analytics::AnalyticsEvents* analytics = Hub().GetAnalytics())
        analytics->SendCustomEvent(name);
}

void HubScriptHost::PlaceTutorialWave(int n)
{
    BattleManager* battle = Hub().GetBattleManager();
    if (!battle)
        return;
    std::vector<MyMonster*> army;
    for (const TutorialMonster& m : BasicParams::Tutorial().GetTutorialWave(n))
        if (MyMonster* monster = MyMonster::CreateMonster(m.m_Name, m.m_Grade, m.m_Level,
                                                          static_cast<GeneralQuality>(m.m_Quality), 0, nullptr))
            army.push_back(monster);
    battle->PlaceArmy(Game::GameManager::EnemyTeamNumber, army);
}

void HubScriptHost::SetGameMode(GameMode mode)
{
    Hub().SetGameMode(mode);
}

void HubScriptHost::ResetMyTeamEnergyButFirst()
{
    BattleManager* battle = Hub().GetBattleManager();
    if (!battle)
        return;
    bool first = true;
    for (MonsterOnTheField* monster : battle->GetMyTeamMonsters())
        if (monster && !std::exchange(first, false))
            monster->ResetEnergyBar();
}

int HubScriptHost::TryToChallengeZuzu()
{
    return Hub().TryToChallengeZuzu();
}

void HubScriptHost::ClearDrop()
{
    // The hub drops nothing after a wave that has no dungeon level: there is nothing to clear.
}

void HubScriptHost::SaveProgress()
{
    Hub().SaveProgress();
}

Engine::Node* HubScriptHost::GestureObjectOf(MonsterOnTheField* monster)
{
    const auto* bar = monster ? dynamic_cast<const RUI::HPBar*>(monster->GetHPBar()) : nullptr;
    return bar ? bar->GestureObject() : nullptr;
}

SecondScriptRun::~SecondScriptRun() = default;

void SecondScriptRun::Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus)
{
    m_Tutorial = RUI::TutorialNew::Create(player, windows, *this, bus);
}

bool SecondScriptRun::IsRunning() const
{
    return m_Tutorial && m_Tutorial->Phase() != RUI::TutorialNew::TutorialPhase::TutorialEnded;
}

DungeonLevel* SecondScriptRun::GetTutorialLevel() const
{
    return m_Tutorial ? m_Tutorial->GetCurrentLevel() : nullptr;
}

std::string SecondScriptRun::GetMonsterForSummon() const
{
    const Monster* monster = m_Tutorial ? m_Tutorial->GetMonsterForSummon() : nullptr;
    return monster ? monster->GetName() : std::string();
}

} // namespace Orv::Test
