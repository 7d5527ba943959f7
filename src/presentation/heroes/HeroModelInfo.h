#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <string_view>
#include <vector>

/// What a model's template says about it: the forehead marker, the shadow's size and named anchors for effects.
class HeroModelInfo : public Engine::Component
{
public:
    Engine::Handle<Engine::Node> m_Forehead;
    float m_ShadowScale = 1.5f;
    std::vector<Engine::Handle<Engine::Node>> m_ChildTransforms;

    /// The first anchor of exactly that name, or null.
    Engine::Node* GetChildByName(std::string_view name) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "HeroModelInfo"; }
};
