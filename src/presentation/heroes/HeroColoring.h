#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "player/monsters/MonsterTypes.h"

#include <memory>
#include <vector>

namespace Engine
{
class Material;
class MeshRenderer;
} // namespace Engine

/// The renderers of a model that take its element's tint.
class HeroColoring : public Engine::Component
{
public:
    Engine::Handle<Engine::MeshRenderer> m_MainRenderer;
    std::vector<Engine::Handle<Engine::MeshRenderer>> m_TintRenderers;

    /// The element's colour as "_ColorR" of the main material and "_TintColor" of every tint material.
    void ApplyElement(ElementType element);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "HeroColoring"; }

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<Engine::Material>> m_Materials;
    std::shared_ptr<Engine::Material> m_MainMaterial;
};
