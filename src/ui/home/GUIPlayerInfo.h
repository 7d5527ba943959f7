#pragma once

#include "player/profile/ResourceType.h"
#include "ui/framework/PrefabObjectUI.h"

#include <vector>

class PlayerInfo;

namespace Engine
{
class Canvas;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIButtonBase;
class WinMain;

/// The strip at the top of the main window: the player's name and level and the Magic, Gems, Energy and arena
/// energy counters. It follows the player through the bus, explains how Energy comes back when a counter is tapped,
/// and is where flying rewards land.
class GUIPlayerInfo : public PrefabObjectUI
{
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int ENERGY_SLOT = 2;
    static constexpr int ARENA_ENERGY_SLOT = 3;

    Engine::Handle<Engine::Text> m_PlayerName;
    Engine::Handle<Engine::Text> m_PlayerLevel;
    std::vector<Engine::Handle<Engine::Text>> m_Resources;
    std::vector<Engine::Handle<GUIButtonBase>> m_ResourcesButtons;
    std::vector<Engine::Handle<Engine::UiImage>> m_ResourcesIcons;
    Engine::Handle<GUIButtonBase> m_ProfileBtn;
    Engine::Handle<Engine::UiImage> m_ProfileImage;

    void InitGUIPlayerInfo(WinMain* main);
    void Show(bool show);
    /// The icon of a resource slot, or the level text for a negative slot.
    Engine::RectTransform* GetSlotTransform(int slot) const;
    void Localize() override;
    void PrepareForTutorial(WinMain* main) { m_WinMain = main; }
    void ClearFromTutorial() { m_WinMain = nullptr; }

    void EnergyClicked(GUIButtonBase* button);
    void ArenaEnergyClicked(GUIButtonBase* button);
    void ShowProfile(GUIButtonBase* button);

    void PlayerNameChanged(PlayerInfo* player);
    void PlayerlevelChanged(PlayerInfo* player, int deltaLevel, int time);
    void PlayerWasLoaded(PlayerInfo* player);
    void OnResourcesChanged(ResourceType type, PlayerInfo* player, int delta);

    int LastLevel() const { return m_LastLevel; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPlayerInfo"; }

private:
    void SetSlotText(int slot, const std::string& text);
    void WriteLevel(const PlayerInfo& player);

    WinMain* m_WinMain = nullptr;
    Engine::Canvas* m_Canvas = nullptr;
    int m_LastLevel = 0;
};

} // namespace RUI
