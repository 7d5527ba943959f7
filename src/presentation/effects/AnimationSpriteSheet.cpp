/*
 * Turns the engine clock into a cell of a texture grid and writes that cell's offset and scale to
 * the renderer's first material. The cell follows from the time alone, with no frame counter, so
 * sheets with equal settings run in step and a skipped frame does no harm.
 */
#include "presentation/effects/AnimationSpriteSheet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

ORV_REGISTER_COMPONENT(AnimationSpriteSheet);

void AnimationSpriteSheet::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("uvX", uvX);
    visitor.Value("uvY", uvY);
    visitor.Value("fps", fps);
}

void AnimationSpriteSheet::CellAt(double seconds, int columns, int rows, int framesPerSecond, glm::vec2& offset,
                                  glm::vec2& scale)
{
    // A column or row count of zero or less counts as 1, which keeps the divisions and the modulo
    // below defined.
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    scale = {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    const long long frame = static_cast<long long>(std::trunc(seconds * framesPerSecond));
    const int index = static_cast<int>(frame % (columns * rows));
    const int column = index % columns;
    const int row = index / columns;
    // Rows count from the top while the offset counts from the bottom. With 4 x 2 cells at 24 fps,
    // 0.25 s gives frame 6, column 2, row 1 and the offset (0.5, 0).
    offset = {static_cast<float>(column) * scale.x, 1.0f - scale.y - static_cast<float>(row) * scale.y};
}

void AnimationSpriteSheet::Awake()
{
    TransformBase::Awake();
    if (auto* renderer = GetComponent<Engine::MeshRenderer>(); renderer && renderer->GetMaterial())
        m_Material = renderer->GetMaterials().front();
}

void AnimationSpriteSheet::Update()
{
    if (!m_Material)
        return;
    glm::vec2 offset;
    glm::vec2 scale;
    CellAt(Engine::Time::Now(), uvX, uvY, fps, offset, scale);
    m_Material->SetTextureOffset("_MainTex", offset);
    m_Material->SetTextureScale("_MainTex", scale);
}
