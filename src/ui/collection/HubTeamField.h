#pragma once

#include "ui/collection/ITeamField.h"

namespace RUI
{

/// The team field as the hub holds it: its slot places, the battle's team and the planet camera.
class HubTeamField final : public ITeamField
{
public:
    int SlotCount() const override;
    Engine::Node* SlotNode(int slot) const override;
    MonsterOnTheField* MonsterOnSlot(int slot) const override;
    int LineOfSlot(int slot) const override;
    std::optional<glm::vec3> PointOfSlot(int slot) const override;
    std::optional<glm::vec2> ToViewport(const glm::vec3& world, float& viewportWidth) const override;
    void TakeCamera() override;
    void ReturnCamera() override;
};

} // namespace RUI
