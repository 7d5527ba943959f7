#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/InstanceList.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine
{

class Camera;
class Material;
class Mesh;

/// One draw: a sub-mesh with a material at a place. Pointers stay valid for the frame that collected them.
struct RenderItem
{
    Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
};

/// Base of everything the cameras draw in the world (mesh renderers, and the particles, lines and skinned models
/// built on it). Each frame a camera asks every active, enabled renderer on a layer it sees whose WorldBounds
/// meet its view for its items; the frame renderer sorts and draws them.
class Renderer : public Component
{
public:
    /// World-space bounds for culling.
    virtual Bounds WorldBounds() const = 0;
    /// Appends what to draw for this camera.
    virtual void Collect(const Camera& camera, std::vector<RenderItem>& items) = 0;

    /// Every renderer that exists, in creation order.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;

private:
    InstanceList<Renderer> m_Instance{this};
};

} // namespace Engine
