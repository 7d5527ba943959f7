#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

class DungeonLevel;

namespace Engine
{
class CanvasGroup;
class Text;
} // namespace Engine

namespace RUI
{

/// The banner of the battle screen: the dungeon and stage with the wave number at the start of each wave, or a free
/// text. Each show starts its own removal and none is stopped, so a banner shown soon after another is cut short
/// by the first one's timer.
class GUIStageName final : public Engine::Component
{
public:
    static constexpr float STEP_SECONDS = 1.0f;
    /// Steps of one second before the banner starts to fade.
    static constexpr int STEPS_BEFORE_DISAPPEAR = 3;

    void ShowNewLevel(const DungeonLevel& level, int wave);
    void ShowText(const std::string& text);

    /// The banner's title for a level: the keeper's title for a bonus dungeon, else the dungeon and its stage.
    static std::string LevelTitle(const DungeonLevel& level);

    Engine::Text* LevelName() const { return m_LevelName.Get(); }
    Engine::Text* WaveNum() const { return m_WaveNum.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIStageName"; }

private:
    void Appear();
    void Disappear();
    static Engine::Routine RemoveLabelWithDelay(Engine::Handle<GUIStageName> banner);

    Engine::Handle<Engine::Text> m_LevelName;
    Engine::Handle<Engine::Text> m_WaveNum;
    /// Faded out by the disappear step; optional.
    Engine::Handle<Engine::CanvasGroup> m_Group;
};

} // namespace RUI
