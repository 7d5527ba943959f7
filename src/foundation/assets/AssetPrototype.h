#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace Engine
{
class Node;
class Material;
} // namespace Engine

/// A loaded asset that a pool copies: a scene-object template or a material.
class AssetPrototype
{
public:
    virtual ~AssetPrototype() = default;
    /// A new instance under parent (or as a root), or null when this is no template.
    virtual Engine::Node* Instantiate(Engine::Node* parent) const = 0;
    virtual std::shared_ptr<Engine::Material> GetMaterial() const { return nullptr; }
    /// The live template node, when the template is one.
    virtual Engine::Node* GetNode() const { return nullptr; }
};

/// A template held as a live node, usually parked inactive; instances are deep copies of it.
class NodePrototype final : public AssetPrototype
{
public:
    explicit NodePrototype(Engine::Node* node) : m_Node(node) {}
    Engine::Node* Instantiate(Engine::Node* parent) const override;
    Engine::Node* GetNode() const override { return m_Node.Get(); }

private:
    Engine::Handle<Engine::Node> m_Node;
};

/// A shared material: handed out as it is, never copied.
class MaterialPrototype final : public AssetPrototype
{
public:
    explicit MaterialPrototype(std::shared_ptr<Engine::Material> material) : m_Material(std::move(material)) {}
    Engine::Node* Instantiate(Engine::Node*) const override { return nullptr; }
    std::shared_ptr<Engine::Material> GetMaterial() const override { return m_Material; }

private:
    std::shared_ptr<Engine::Material> m_Material;
};
