#pragma once

#include "engine/render/Renderer2D.h"

#include <vector>

namespace Engine
{

/// The GL side of Renderer2D: collects submitted triangles, merges runs of equal state, and on Flush uploads them
/// all at once and draws one call per run. No depth test: later submissions draw over earlier ones.
class SpriteBatch final : public Renderer2D
{
public:
    SpriteBatch() = default;
    ~SpriteBatch() override;
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    /// Starts drawing into the bound target, of this size, with this transform. Flushes what is pending.
    void Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize);

    void Submit(const DrawState2D& state, std::span<const Vertex2D> vertices,
                std::span<const std::uint32_t> indices) override;
    void Flush() override;
    const glm::mat4& ViewProjection() const override { return m_ViewProjection; }
    glm::ivec2 TargetSize() const override { return m_TargetSize; }

private:
    struct Run
    {
        DrawState2D state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    void MakeBuffers();

    glm::mat4 m_ViewProjection{1.0f};
    glm::ivec2 m_TargetSize{0};
    std::vector<Vertex2D> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
    unsigned m_Vao = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    unsigned m_Generation = 0;
};

} // namespace Engine
