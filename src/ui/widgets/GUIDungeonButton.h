#pragma once

#include "foundation/time/VeskTime.h"
#include "ui/framework/GUIButtonBase.h"
#include "ui/framework/WidgetInterfaces.h"

#include <memory>

class Dungeon;
class PlayerInfo;
class PrefabInfo;
namespace Game::Events
{
class GameEventInfo;
}

namespace Engine
{
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIStarsController;

/// A dungeon's button in the dungeon window's list: icon, name, the time left of the event that opens it or the
/// word for locked, the stars of the difficulties cleared in a row, and the selection marker. Its planet form is
/// the home page's planet button: the story chapter the player is on ("3 Ember Reach"), the stars of the
/// difficulties already cleared, and the planet level or, at the last level, a marker.
class GUIDungeonButton : public GUIButtonBase, public ISelection
{
public:
    /// The planet level at which the level number gives way to the marker.
    static constexpr int LAST_PLANET_LEVEL = 7;

    Engine::Handle<Engine::UiImage> m_DungeonImage;
    Engine::Handle<Engine::Text> m_DungeonName;
    Engine::Handle<Engine::Text> m_DungeonTime;
    Engine::Handle<Engine::Node> m_SelectedImage;
    Engine::Handle<GUIStarsController> m_Stars;
    Engine::Handle<Engine::RectTransform> m_RTrsSelection;
    Engine::Handle<Engine::UiImage> m_WhiteImage;

    void SetInfo(const Dungeon& dungeon, int index);
    void SetActive(bool available);
    void SetDungeonEvent(const Game::Events::GameEventInfo* eventInfo);
    /// Writes the time left of the dungeon's event once; the text does not tick on its own.
    void UpdateButton();
    void SetStars(int count);
    void Select(GUIPrefabs prefabType) override;
    void Deselect() override;
    void ClearForBuffer() override;
    /// The attention pulse of the white overlay, for every frame while a hint shows.
    void AnimateHint();

    const Dungeon* GetDungeon() const { return m_Dungeon; }
    bool IsAvailable() const { return m_Available; }
    bool HasSelection() const { return m_Selection != nullptr; }

    void SetPlanet(const PlayerInfo& player);
    void UpdatePlanet(const PlayerInfo& player);
    void UpdatePlanetLevel(int level);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDungeonButton"; }

private:
    const Dungeon* m_Dungeon = nullptr;
    bool m_Available = false;
    const Game::Events::GameEventInfo* m_EventInfo = nullptr;
    VeskTime::DateTime m_Timer{};
    std::shared_ptr<PrefabInfo> m_Selection;
};

} // namespace RUI
