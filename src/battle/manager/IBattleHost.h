#pragma once

#include <glm/vec3.hpp>

namespace Engine
{
class Node;
}
namespace Game::Main
{
class EventManager;
}
class IBattleStage;
class IUnitBar;
class MonsterOnTheField;
class PlayerInfo;

/// What the battle needs of the game around it: the hub, its battle positions and screens. The hub implements it;
/// tests and the balance harness use small stand-ins, so that a whole battle runs without a window.
class IBattleHost
{
public:
    virtual ~IBattleHost() = default;

    /// The bus; may be null, then nothing is raised.
    virtual Game::Main::EventManager* GetEventManager() = 0;
    /// The profile, or null (the new tutorial's camera rule reads it).
    virtual PlayerInfo* GetPlayerInfo() { return nullptr; }

    // Battle positions of the current location of each team
    virtual int GetTeamSlotsCount(int team) = 0;
    /// The slot's node, under which the model stands; null without a scene.
    virtual Engine::Node* GetTeamSlotTransform(int team, int slot) = 0;
    /// The 1-based battle line of a slot.
    virtual int GetLineNumberForSlot(int team, int slot) = 0;
    /// The position of a team's location on the field.
    virtual glm::vec3 GetTeamCastPoint(int team) = 0;
    /// The node of a team's location; null without a scene.
    virtual Engine::Node* GetTeamTransform(int /*team*/) { return nullptr; }

    // Clock and speed
    /// The clamped game-clock time of this frame: the battle advances by it times the game speed.
    virtual float GetFrameDeltaTime() = 0;
    /// The duration of the last frame: waits shorter than it run on in the same frame.
    virtual float GetLastDeltaTime() = 0;
    /// The battle speed of skill timelines (not the player's game speed, which is the engine's time scale).
    virtual float GetTimeScale() { return 1.0f; }
    /// The balance harness's fast mode: skills play instantly and both sides cast at once.
    virtual bool IsFastMode() { return false; }
    virtual bool IsIdleMode() { return false; }
    /// True while the camera rig plays a move; the battle makes no step meanwhile.
    virtual bool AreAnyCameraAnimations() { return false; }

    // Match flow
    virtual void MatchIsOver(int victoryTeam, bool gaveUp) = 0;
    /// A monster asked to cast its super attack: the hub pauses the steps and calls
    /// MonsterOnTheField::CheckForSuperAttackPerformance.
    virtual void SuperAttackWasRequested(MonsterOnTheField& monster) = 0;

    // Screens; all optional
    /// True when the battle screen exists (bosses then take its boss bars).
    virtual bool HasScreens() { return false; }
    /// A pooled bar for the monster's head, or null.
    virtual IUnitBar* MakeUnitBar() { return nullptr; }
    /// The next of the battle screen's two boss bars, or null.
    virtual IUnitBar* GetBossHPBar() { return nullptr; }
    virtual void ResetBossIndex() {}

    // Effects at a slot; all optional
    virtual void PlayHeroAppearEffect(Engine::Node* /*parent*/) {}
    virtual void PlayDeathEffect(Engine::Node* /*parent*/) {}
    virtual void PlayResurrectionEffect(Engine::Node* /*parent*/) {}
    virtual void PlayAchieveEffect(Engine::Node* /*parent*/) {}
    virtual void PlayAchieveSound() {}
    /// A floating number for a damage or a heal that rose at worldPoint. The host shows it only while its camera
    /// watches the game, at that point's viewport position with x clamped to 0.25..0.75 and y to 0..1.
    virtual void ShowNumber(int /*amount*/, bool /*heal*/, const glm::vec3& /*worldPoint*/, int /*team*/) {}
    /// The camera's Zoom on a super attack's caster.
    virtual void PlayCameraZoom(MonsterOnTheField& /*caster*/) {}
    /// The camera's Shake for a critical or crushing hit of monster on target.
    virtual void PlayCameraShake(MonsterOnTheField& /*monster*/, MonsterOnTheField& /*target*/) {}
    /// Projectiles, effects and camera moves of skills; null shows nothing.
    virtual IBattleStage* GetStage() { return nullptr; }
};
