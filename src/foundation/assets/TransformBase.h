#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class RectTransform;
}

/// A component that remembers its own transform when it wakes, so that subclasses never look it up again.
/// Subclasses that override Awake call it first.
class TransformBase : public Engine::Component
{
public:
    Engine::Transform* m_Transform = nullptr;

protected:
    void Awake() override { m_Transform = &GetTransform(); }
};

/// The same for a screen rectangle; empty when the node has none.
class RectTransformBase : public Engine::Component
{
public:
    Engine::RectTransform* m_RectTransform = nullptr;

protected:
    void Awake() override;
};
