#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>

class PlayerInfo;
class PrefabInfo;
class QuestBase;
namespace Engine
{
class RectTransform;
}
namespace Game::Events
{
class PlayerEvent;
}
namespace Game::Network::Orvandel
{
class BindNetworkServiceResponse;
}

namespace RUI
{

class GUIButtonBase;
class GUIMan;
class TextButton;

/// The home page's notification strip: notices on the left (a newer version, an e-mail account to register) and one
/// small button per running event on the right, with its time left and a mark while a reward waits.
class GUIEventsNotifications : public Engine::Component
{
public:
    static constexpr const char* UpdateName = "Notif_Update";
    static constexpr const char* RegistrationName = "Notif_VeskNet";
    static constexpr int MinLevelForRegistration = 4;
    /// Every event icon is scaled to this width.
    static constexpr float ICON_WIDTH = 90.0f;
    static constexpr float REFRESH_INTERVAL = 60.0f;

    Engine::Handle<Engine::RectTransform> m_GridTrm;
    Engine::Handle<Engine::RectTransform> m_GridTrmRight;

    void Init(GUIMan* man);
    void UpdateNotifications(float deltaTime);
    void CheckPlayerLevel(int level);

    TextButton* AddStringEvent(const std::string& str);
    void RemoveStringEvent(const std::string& str);
    void AddUpdateEvent();
    void AddRegistrationEvent();
    void RemoveRegistrationEvent();
    void RemoveUpdateEvent();

    void AddRunningEvent(const std::shared_ptr<Game::Events::PlayerEvent>& scoresEvent);
    void RemoveRunningEvent(const std::shared_ptr<Game::Events::PlayerEvent>& scoresEvent);
    void MarkEventAsComplete(const Game::Events::PlayerEvent* scoresEvent, bool completed);

    void OnUpdateClicked(GUIButtonBase* button);
    void OnRegistrationClicked(GUIButtonBase* button);
    void OnScoresEventClicked(GUIButtonBase* button);
    void OnNormalEventClicked(GUIButtonBase* button);

    /// The notice of that name, or null.
    TextButton* GetNotice(const std::string& str) const;
    /// The button shown for that event, or null.
    TextButton* GetEventButton(const Game::Events::PlayerEvent* ev) const;
    std::size_t EventButtonCount() const { return m_ScoresEvents.size(); }
    /// Rewrites every event button's time left, also in a new language.
    void RefreshTimes();

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIEventsNotifications"; }

private:
    using Widget = std::shared_ptr<PrefabInfo>;
    using Response = std::shared_ptr<Game::Network::Orvandel::BindNetworkServiceResponse>;

    void OnNewUpdateAvailable(bool compatible);
    void PlayerWasInitialized(PlayerInfo* playerInfo);
    void OnPlayerLeveledUp(PlayerInfo* pInfo, int deltaLevel, int time);
    void PlayerLeveledUp(PlayerInfo* pInfo, int deltaLevel, int time);
    void SocialNetworkConnected(PlayerInfo* playerInfo, const Response& response);
    void SocialNetworkDisconnected(PlayerInfo* playerInfo, const Response& response);
    void PlayerGameEventStarted(PlayerInfo* info, const std::shared_ptr<Game::Events::PlayerEvent>& ev);
    void PlayerGameEventEnded(PlayerInfo* info, const std::shared_ptr<Game::Events::PlayerEvent>& ev);
    void QuestCompleted(QuestBase* quest, PlayerInfo* info);
    void QuestClaimed(QuestBase* quest, PlayerInfo* info);
    void OnDayChanged(int day);
    const Game::Events::PlayerEvent* EventOfButton(const GUIButtonBase* button) const;
    bool HasCompletedQuest(const Game::Events::PlayerEvent& ev) const;

    std::map<std::string, Widget> m_AllObjects;
    std::map<const Game::Events::PlayerEvent*, std::pair<std::shared_ptr<Game::Events::PlayerEvent>, Widget>>
        m_ScoresEvents;
    GUIMan* m_GUIManager = nullptr;
    float m_TimeLeftToUpdate = 1.0f;
};

} // namespace RUI
