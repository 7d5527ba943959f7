/*
 * Gathers 2D triangles on the CPU and draws them in few GL calls. Submit appends vertices and
 * indices to shared arrays and either lengthens the last run or opens a new one; Flush uploads
 * both arrays once, then walks the runs in order, setting program, texture, blending and scissor
 * for each. Textures are held as plain pointers, so they must outlive the next Flush.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace Engine
{

namespace
{

// Has to compare every field of DrawState2D: one left out would let runs that need different GL
// state merge.
bool SameState(const DrawState2D& a, const DrawState2D& b)
{
    return a.texture == b.texture && a.blend == b.blend && a.greyscale == b.greyscale &&
           a.alphaFromRed == b.alphaFromRed && a.scissor == b.scissor;
}

// alphaFromRed wins over greyscale, so glyphs with both flags set are drawn as plain glyphs.
const char* ProgramFor(const DrawState2D& state)
{
    if (state.alphaFromRed)
        return "SpriteGlyph";
    return state.greyscale ? "SpriteGreyscale" : "Sprite";
}

} // namespace

SpriteBatch::~SpriteBatch()
{
    if (m_Vao && GlContext::IsCurrent(m_Generation))
    {
        glDeleteVertexArrays(1, &m_Vao);
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteBuffers(1, &m_IndexBuffer);
    }
}

void SpriteBatch::Begin(const glm::mat4& viewProjection, glm::ivec2 targetSize)
{
    // Pending triangles were submitted for the old matrix, so they are drawn before it is
    // replaced.
    Flush();
    m_ViewProjection = viewProjection;
    m_TargetSize = targetSize;
}

void SpriteBatch::Submit(const DrawState2D& state, std::span<const Vertex2D> vertices,
                         std::span<const std::uint32_t> indices)
{
    // Indices count from the start of this submission's own vertices. One bad index rejects the
    // whole submission before anything is stored.
    const auto count = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t index : indices)
        if (index >= count)
        {
            Log::Error("A 2D draw names vertex {} of {} and is skipped", index, count);
            return;
        }
    // Drops an incomplete last triangle: 7 indices give 7 / 3 * 3 = 6.
    const std::size_t indexCount = indices.size() / 3 * 3;
    if (indexCount == 0)
        return;
    // Shifts the indices to the shared array: with 4 vertices already pending, 0, 1, 2 become 4,
    // 5, 6.
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    if (m_Runs.empty() || !SameState(m_Runs.back().state, state))
        m_Runs.push_back({state, m_Indices.size(), 0});
    for (std::size_t i = 0; i < indexCount; ++i)
        m_Indices.push_back(base + indices[i]);
    m_Runs.back().indexCount += indexCount;
}

// Makes the GL objects on the first flush and again after a context change. The vertex array
// records the index buffer binding and the attribute layout, so Flush binds only the array buffer
// again.
void SpriteBatch::MakeBuffers()
{
    if (m_Vao && GlContext::IsCurrent(m_Generation))
        return;
    glGenVertexArrays(1, &m_Vao);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    m_Generation = GlContext::Generation();
    GlState::BindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(2);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
}

void SpriteBatch::Flush()
{
    if (m_Runs.empty())
        return;
    MakeBuffers();
    GlState::BindVertexArray(m_Vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(Vertex2D)), m_Vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(std::uint32_t)),
                 m_Indices.data(), GL_STREAM_DRAW);
    GlState::SetDepth(false, false);
    GlState::SetCull(CullFace::None);
    for (const Run& run : m_Runs)
    {
        ShaderProgram* program = ShaderLibrary::Program(ProgramFor(run.state), 0);
        if (!program)
            continue;
        GlState::UseProgram(program->Name());
        program->Set(program->Location("u_ViewProj"), m_ViewProjection);
        GlState::BindTexture(0, run.state.texture ? run.state.texture->Bind() : GlState::WhiteTexture());
        GlState::SetBlend(run.state.blend);
        GlState::SetScissor(run.state.scissor);
        // The last argument is a byte offset into the index buffer: a run starting at index 6
        // begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
        GlContext::CountDraw(static_cast<int>(run.indexCount));
    }
    // Lifts the last run's scissor, so that it does not clip later drawing.
    GlState::SetScissor(std::nullopt);
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
}

} // namespace Engine
