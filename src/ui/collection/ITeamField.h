#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

class MonsterOnTheField;

namespace Engine
{
class Node;
}

namespace RUI
{

/// What the team-slot picker needs of the planet view: the player's team slots, who stands on them, the camera
/// that shows them. The hub's version reads the game; tests hand in their own.
class ITeamField
{
public:
    virtual ~ITeamField() = default;

    virtual int SlotCount() const = 0;
    /// The slot's place in the world, or null when the view has none.
    virtual Engine::Node* SlotNode(int slot) const = 0;
    /// The team monster standing on the slot, or null.
    virtual MonsterOnTheField* MonsterOnSlot(int slot) const = 0;
    /// 1 for the front line.
    virtual int LineOfSlot(int slot) const = 0;
    /// Where the arrow of a slot points: over the head of its monster, or above the empty slot; none without a
    /// place in the world.
    virtual std::optional<glm::vec3> PointOfSlot(int slot) const = 0;
    /// The point in the camera's viewport (0 to 1 across its rectangle), and the viewport's width as a fraction of
    /// the screen; none without a camera.
    virtual std::optional<glm::vec2> ToViewport(const glm::vec3& world, float& viewportWidth) const = 0;
    virtual void TakeCamera() {}
    virtual void ReturnCamera() {}

    /// The field of the run; the hub's when none was set.
    static ITeamField& Current();
    static void SetCurrent(ITeamField* field);
};

} // namespace RUI
