#pragma once

// The one-action task kinds: a condition on the profile, checked on an event.

#include "foundation/events/BusTypes.h"
#include "foundation/types/SocialNetwork.h"
#include "player/quests/TaskProgress.h"

/// The player reaches a level; "count" is the target level, counted from 0.
class QuestsManager::TaskLevelUp : public TaskOneAction
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskLevelUp>(*this); }
    std::string GetLocalizedTaskDescription() const override { return Describe({}, {m_Count + 1}); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnLevelUp(PlayerInfo* player, int deltaValue, int timeSec);

protected:
    bool IsConditionMet(const PlayerInfo& player) const override;
};

/// The account is bound to an outside network.
class QuestsManager::TaskSocialNetwork : public TaskOneAction
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskSocialNetwork>(*this); }
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnNetworkConnected(PlayerInfo* player,
                            const Game::Main::Shared<Game::Network::Orvandel::BindNetworkServiceResponse>& response);
    void OnVeskNetConnected(PlayerInfo* player);

    SocialNetwork m_Social = SocialNetwork::email;

protected:
    bool IsConditionMet(const PlayerInfo& player) const override;
};

/// The tutorial is no longer needed.
class QuestsManager::TaskCompleteTutorial : public TaskOneAction
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteTutorial>(*this); }
    std::string GetLocalizedTaskDescription() const override { return Describe({}, {}); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnTutorialCompleted(PlayerInfo* player);

protected:
    bool IsConditionMet(const PlayerInfo& player) const override;
};
