#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine
{
class Camera;
class RawImage;
} // namespace Engine

namespace App
{

/// Draws a camera into a picture of its own and shows that picture in a raw image of the UI.
class CameraImage final : public Engine::Component
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CameraImage"; }

protected:
    void Start() override;

private:
    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Handle<Engine::RawImage> m_Image;
    glm::vec2 m_Size{256.0f, 256.0f};
};

} // namespace App
