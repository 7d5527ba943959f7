#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace Engine
{

struct Model;

/// Places a model file from the built-in resources below its node when it wakes, so that scene and template files
/// can show models. With a controller, the model's animator plays it. A copy of a node that already holds the
/// model's nodes keeps them rather than placing a second set.
class ModelInstance final : public Component
{
public:
    /// The model's root below this node, once placed.
    Node* Instance() const;
    /// Loaded once per resource name and shared; null with the error logged when the file does not read.
    static std::shared_ptr<const Model> Load(const std::string& resourceName);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ModelInstance"; }

protected:
    void Awake() override;

private:
    std::string m_Model;      ///< resource name of a .glb, e.g. "models/Creature.glb"
    std::string m_Controller; ///< resource name of an animator controller, or empty
    std::string m_RootName;   ///< the placed root's name
};

} // namespace Engine
