#include "player/quests/TasksOneAction.h"

#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "player/PlayerInfo.h"

using Q = QuestsManager;

void Q::TaskLevelUp::AddListeners(EventManager& ev)
{
    ev.AddPlayerLevelUpListener(this, &TaskLevelUp::OnLevelUp);
}

void Q::TaskLevelUp::RemoveListeners(EventManager& ev)
{
    ev.RemoveLevelUpListener(this, &TaskLevelUp::OnLevelUp);
}

void Q::TaskLevelUp::OnLevelUp(PlayerInfo*, int, int)
{
    if (m_Subscribed)
        CheckTaskCompletion();
}

bool Q::TaskLevelUp::IsConditionMet(const PlayerInfo& player) const
{
    return player.GetPlayerLevel() >= m_Count;
}

std::string Q::TaskSocialNetwork::GetLocalizedTaskDescription() const
{
    return Describe(
        {}, {m_Social == SocialNetwork::email ? std::string("VeskNet") : Game::Utils::ToStringCached(m_Social)});
}

void Q::TaskSocialNetwork::AddListeners(EventManager& ev)
{
    ev.AddSocialNetworkConnectedListener(this, &TaskSocialNetwork::OnNetworkConnected);
    ev.AddVeskNetConnectedListener(this, &TaskSocialNetwork::OnVeskNetConnected);
}

void Q::TaskSocialNetwork::RemoveListeners(EventManager& ev)
{
    ev.RemoveSocialNetworkConnectedListener(this, &TaskSocialNetwork::OnNetworkConnected);
    ev.RemoveVeskNetConnectedListener(this, &TaskSocialNetwork::OnVeskNetConnected);
}

void Q::TaskSocialNetwork::OnNetworkConnected(
    PlayerInfo*, const Game::Main::Shared<Game::Network::Orvandel::BindNetworkServiceResponse>&)
{
    if (m_Subscribed)
        CheckTaskCompletion();
}

void Q::TaskSocialNetwork::OnVeskNetConnected(PlayerInfo*)
{
    if (m_Subscribed)
        CheckTaskCompletion();
}

bool Q::TaskSocialNetwork::IsConditionMet(const PlayerInfo& player) const
{
    return player.IsSocialNetworkConnected(m_Social);
}

void Q::TaskCompleteTutorial::AddListeners(EventManager& ev)
{
    ev.AddPlayerCompletedTutorialListener(this, &TaskCompleteTutorial::OnTutorialCompleted);
}

void Q::TaskCompleteTutorial::RemoveListeners(EventManager& ev)
{
    ev.RemovePlayerCompletedTutorialListener(this, &TaskCompleteTutorial::OnTutorialCompleted);
}

void Q::TaskCompleteTutorial::OnTutorialCompleted(PlayerInfo*)
{
    if (m_Subscribed)
        CheckTaskCompletion();
}

bool Q::TaskCompleteTutorial::IsConditionMet(const PlayerInfo& player) const
{
    return !player.DoINeedTutorial();
}
