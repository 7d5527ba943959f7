#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine
{

class Texture;

/// Draws a whole texture, or a part of it, without an atlas: a camera's render texture, a downloaded picture.
class RawImage final : public Graphic
{
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// The part shown: u, v of the lower left corner, then width and height in texture units.
    const glm::vec4& UvRect() const { return m_UvRect; }
    void SetUvRect(const glm::vec4& rect);

    void Rebuild(GraphicMesh& mesh) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "RawImage"; }

private:
    std::shared_ptr<Texture> m_Texture;
    glm::vec4 m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

/// Draws nothing, but takes pointers: an invisible hit area over or around a control.
class HitArea final : public Graphic
{
public:
    void Rebuild(GraphicMesh& mesh) override { mesh.Clear(); }
    const char* TypeName() const override { return "HitArea"; }
};

} // namespace Engine
