#pragma once

#include "engine/render/Renderer2D.h"

#include <cstddef>
#include <glm/vec4.hpp>
#include <optional>

namespace Engine
{

enum class CullFace
{
    None,
    Back,
    Front,
};

/// A cache of the GL state the renderers change, so that a run of equal draws sets nothing twice.
/// Anything that changes GL state behind its back calls Forget().
class GlState
{
public:
    /// Texture units a material may use (GL ES 3.0 guarantees 16).
    static constexpr std::size_t TEXTURE_UNITS = 16;
    static void Forget();
    static void UseProgram(unsigned program);
    static void SetBlend(BlendMode blend);
    /// mirrored: the model matrix flips handedness, so the winding that is front on screen flips too.
    static void SetCull(CullFace cull, bool mirrored = false);
    static void SetDepth(bool test, bool write);
    static void BindTexture(int unit, unsigned texture);
    static void SetScissor(const std::optional<glm::ivec4>& rect);
    static void BindVertexArray(unsigned vao);
    /// A texture that is one white pixel, for samplers without a texture.
    static unsigned WhiteTexture();
};

} // namespace Engine
