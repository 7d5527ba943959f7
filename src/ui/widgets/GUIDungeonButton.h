#pragma once

#include "ui/framework/GUIButtonBase.h"

class PlayerInfo;

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace RUI
{

class GUIStarsController;

/// A dungeon's button. This is its planet form, the home page's planet button: the story chapter the player is on
/// ("3 Ember Reach"), the stars of the difficulties already cleared, and the planet level or, at the last level, a
/// marker.
class GUIDungeonButton : public GUIButtonBase
{
public:
    /// The planet level at which the level number gives way to the marker.
    static constexpr int LAST_PLANET_LEVEL = 7;

    Engine::Handle<Engine::UiImage> m_DungeonImage;
    Engine::Handle<Engine::Text> m_DungeonName;
    Engine::Handle<Engine::Text> m_DungeonTime;
    Engine::Handle<Engine::Node> m_SelectedImage;
    Engine::Handle<GUIStarsController> m_Stars;

    void SetPlanet(const PlayerInfo& player);
    void UpdatePlanet(const PlayerInfo& player);
    void UpdatePlanetLevel(int level);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIDungeonButton"; }
};

} // namespace RUI
