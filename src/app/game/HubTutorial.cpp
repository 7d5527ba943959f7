/*
 * Starts the tutorial a loaded profile needs and answers questions about it while it runs.
 * PlayerWasLoaded notes the profile, and Update hands it on once the event bus and the windows are
 * ready, either to the replacing script or to a fresh short tutorial. The getters and the
 * match-over call then ask whichever of the two is in play, while the short tutorial's own
 * requests come back through the forwarding hooks to the hub.
 */
#include "app/game/HubTutorial.h"

#include "gameflow/GameManager.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/PlayerInfo.h"
#include "player/monsters/Monster.h"
#include "ui/framework/GUIMan.h"
#include "ui/tutorial/TutorialShort.h"

#include <utility>

namespace App
{

HubTutorial::~HubTutorial() = default;

void HubTutorial::PlayerWasLoaded(PlayerInfo& player)
{
    // Dropped first, so that a short tutorial of the previous profile does not go on after a load.
    m_Tutorial.reset();
    m_Pending = player.isTutorial() ? &player : nullptr;
    // With the windows already up the tutorial starts inside this call; otherwise the player stays
    // pending for a later Update.
    Update();
}

void HubTutorial::Update()
{
    // The greeting opens over the main window, so it waits for the windows' first frame.
    Game::Main::EventManager* bus = m_Hub.GetEventManager();
    if (m_Script && m_Script->IsRunning())
        m_Script->Update();
    if (!m_Pending || !bus || !m_Windows.IsInitialised())
        return;
    // Emptied before the start, so one load starts one tutorial and later frames stop at the check
    // above.
    PlayerInfo* player = std::exchange(m_Pending, nullptr);
    if (m_Script)
    {
        m_Script->Start(*player, m_Windows, *bus);
        return;
    }
    // A profile made anew (a reset) starts again at the greeting.
    m_Tutorial = RUI::TutorialShort::Create(*player, m_Windows, *this, *bus);
}

RUI::TutorialShort* HubTutorial::Running() const
{
    // A completed tutorial counts as none, although the object is kept until the next load.
    return m_Tutorial && !m_Tutorial->IsCompleted() ? m_Tutorial.get() : nullptr;
}

DungeonLevel* HubTutorial::GetTutorialLevel() const
{
    // Once set, a script answers alone: while it is not running the result is null and the short
    // tutorial is not asked.
    if (m_Script)
        return m_Script->IsRunning() ? m_Script->GetTutorialLevel() : nullptr;
    const RUI::TutorialShort* tutorial = Running();
    return tutorial ? tutorial->GetCurrentLevel() : nullptr;
}

std::string HubTutorial::GetMonsterForSummon() const
{
    if (m_Script)
        return m_Script->IsRunning() ? m_Script->GetMonsterForSummon() : std::string();
    const RUI::TutorialShort* tutorial = Running();
    const Monster* monster = tutorial ? tutorial->GetMonsterForSummon() : nullptr;
    return monster ? monster->GetName() : std::string();
}

void HubTutorial::ContinueTutorialAfterMatchOver(MatchResult result)
{
    if (m_Script && m_Script->IsRunning())
        m_Script->ContinueTutorialAfterMatchOver(result);
    else if (RUI::TutorialShort* tutorial = Running())
        tutorial->ContinueTutorialAfterMatchOver(result);
}

void HubTutorial::StartTutorial()
{
    m_Hub.StartTutorial();
}

void HubTutorial::ShowIdlingHeroes()
{
    m_Hub.ShowIdlingHeroes();
}

void HubTutorial::StartTutorialPractice()
{
    m_Hub.StartTutorialPractice();
}

void HubTutorial::MyTeamLostInTutorial()
{
    m_Hub.MyTeamLostInTutorial();
}

void HubTutorial::ResetMyTeamEnergy()
{
    m_Hub.ResetMyTeamEnergy();
}

void HubTutorial::SaveGameProgressWithDelay()
{
    m_Hub.SaveGameProgressWithDelay();
}

void HubTutorial::TravelToNewPlanet()
{
    m_Hub.TravelToNewPlanet();
}

void HubTutorial::SendTutorialEvent(const std::string& name)
{
    if (Game::Analytics::AnalyticsEvents* analytics = m_Hub.GetAnalytics())
        analytics->SendTutorialEvent(name);
}

} // namespace App
