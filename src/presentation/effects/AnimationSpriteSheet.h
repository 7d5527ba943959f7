#pragma once

#include "foundation/assets/TransformBase.h"

#include <glm/vec2.hpp>
#include <memory>

namespace Engine
{
class Material;
}

/// Steps the material's "_MainTex" through a grid of cells, left to right, top row first.
class AnimationSpriteSheet : public TransformBase
{
public:
    int uvX = 4;
    int uvY = 2;
    int fps = 24;

    /// The offset and scale of the cell shown at that engine time.
    static void CellAt(double seconds, int columns, int rows, int fps, glm::vec2& offset, glm::vec2& scale);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "AnimationSpriteSheet"; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Material> m_Material;
};
