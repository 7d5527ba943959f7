#pragma once

#include "foundation/types/GameMode.h"
#include "player/profile/ResourceType.h"
#include "ui/home/GUIPageWindow.h"

class PlayerInfo;

namespace RUI
{

class GUIButtonBase;
class GUIButtonWithPrice;
class GUIDungeonButton;
class GUIEventsNotifications;
class TextButton;

/// The home page over the idle planet: Battle with its Energy price, the arena, the planet and the settings and
/// events buttons. During the short tutorial only Battle shows; below the events level the event strip is hidden.
class GUIPageMain : public GUIPageWindow
{
public:
    Engine::Handle<GUIButtonWithPrice> m_BtnMeetZuzu;
    Engine::Handle<TextButton> m_BtnArena;
    Engine::Handle<GUIDungeonButton> m_PlanetButton;
    Engine::Handle<TextButton> m_BtnSettings;
    Engine::Handle<GUIButtonBase> m_BtnEvents;
    /// The event-notification strip.
    Engine::Handle<GUIEventsNotifications> m_Notifications;
    Engine::Handle<TextButton> m_BtnLeaders;
    Engine::Handle<TextButton> m_BtnFriends;
    Engine::Handle<TextButton> m_BtnDungeon;

    /// Whether the player could pay for Battle when its price was last shown.
    bool EnoughEnergy = true;

    void SwitchMainButtons_New();
    void SetEnergyPrice();

    void MeetZuzuClicked(GUIButtonBase* button);
    void DungArenaClicked(GUIButtonBase* button);
    void PlanetButtonClicked(GUIButtonBase* button);
    void SettingsWasClicked(GUIButtonBase* button);
    void ShowDailyBonus(GUIButtonBase* button);
    void DungeonsClicked(GUIButtonBase* button);

    void OnResourcesChanged(ResourceType type, PlayerInfo* player, int delta);
    void PlayerWasLoaded(PlayerInfo* player);
    void GameModeChanged(GameMode mode);
    void PlanetWasChanged(PlayerInfo* player);
    void PlanetLevelWasChanged(PlayerInfo* player);
    void PlayerLevelUp(PlayerInfo* player, int deltaLevel, int time);

    void InInitPage() override;
    void InShow() override;
    void InHide() override;
    void InUpdateObject(float deltaTime) override;
    void Localize() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageMain"; }

private:
    PlayerInfo* Player() const;
    void ShowBackImage(bool show);
};

} // namespace RUI
