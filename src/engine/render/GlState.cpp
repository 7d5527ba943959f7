/*
 * Each setter compares the request with a remembered copy of what GL was last told, and calls GL
 * only where they differ. All of them reach that copy through State(), which empties it once the
 * context generation has changed. Unknown entries hold a value that no request uses, or sit behind
 * a flag, so the first request after a reset gets through to GL.
 */
#include "engine/render/GlState.h"

#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <array>

namespace Engine
{

namespace
{

struct Cache
{
    unsigned generation = 0;
    // Not 0, because 0 is a real request that unbinds the program.
    unsigned program = ~0u;
    int blend = -1;
    int cull = -1;
    int frontFace = -1;
    // 0 or 1 once known; -1 equals neither, so the first SetDepth sets both.
    int depthTest = -1;
    int depthWrite = -1;
    int activeUnit = -1;
    // Zeros here would read as "texture 0 is bound", so until texturesKnown is set BindTexture
    // first fills the array with ~0u.
    std::array<unsigned, GlState::TEXTURE_UNITS> textures{};
    bool texturesKnown = false;
    std::optional<glm::ivec4> scissor;
    bool scissorKnown = false;
    unsigned vao = ~0u;
};

Cache& State()
{
    static Cache cache;
    // A new context starts with nothing known.
    if (cache.generation != GlContext::Generation())
    {
        cache = Cache{};
        cache.generation = GlContext::Generation();
    }
    return cache;
}

} // namespace

void GlState::Forget()
{
    // The fresh cache carries generation 0, so while a context is current the next State() call
    // resets it once more and stamps it.
    State() = Cache{};
}

void GlState::UseProgram(unsigned program)
{
    Cache& c = State();
    if (c.program != program)
    {
        glUseProgram(program);
        c.program = program;
    }
}

void GlState::SetBlend(BlendMode blend)
{
    Cache& c = State();
    if (c.blend == static_cast<int>(blend))
        return;
    c.blend = static_cast<int>(blend);
    switch (blend)
    {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Straight alpha for colour; the target's alpha accumulates coverage so that render textures compose.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds the source colour scaled by its alpha and leaves the target's alpha alone: 0.8 at
        // alpha 0.5 over 0.3 gives 0.7.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

void GlState::SetCull(CullFace cull, bool mirrored)
{
    Cache& c = State();
    if (c.cull != static_cast<int>(cull))
    {
        if (cull == CullFace::None)
            glDisable(GL_CULL_FACE);
        else
        {
            // True for unknown (-1) and None (0), where culling may be off; going from Back to
            // Front finds it enabled already.
            if (c.cull <= static_cast<int>(CullFace::None))
                glEnable(GL_CULL_FACE);
            glCullFace(cull == CullFace::Back ? GL_BACK : GL_FRONT);
        }
        c.cull = static_cast<int>(cull);
    }
    // Clockwise on screen is the front; a mirroring model matrix turns it.
    const int front = mirrored ? GL_CCW : GL_CW;
    // Checked apart from the cull mode, since two draws with the same mode can differ in
    // mirroring.
    if (c.frontFace != front)
    {
        glFrontFace(static_cast<GLenum>(front));
        c.frontFace = front;
    }
}

void GlState::SetDepth(bool test, bool write)
{
    Cache& c = State();
    if (c.depthTest != static_cast<int>(test))
    {
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        c.depthTest = test;
    }
    if (c.depthWrite != static_cast<int>(write))
    {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        c.depthWrite = write;
    }
}

void GlState::BindTexture(int unit, unsigned texture)
{
    Cache& c = State();
    if (!c.texturesKnown)
    {
        c.textures.fill(~0u);
        c.texturesKnown = true;
    }
    // A unit outside 0 to 15 has no entry in the array, so its texture is bound again on each
    // call.
    const bool cached = unit >= 0 && static_cast<std::size_t>(unit) < TEXTURE_UNITS;
    if (cached && c.textures[unit] == texture)
        return;
    // glBindTexture acts on the active unit, so the unit has to be selected first.
    if (c.activeUnit != unit)
    {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        c.activeUnit = unit;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (cached)
        c.textures[unit] = texture;
}

void GlState::SetScissor(const std::optional<glm::ivec4>& rect)
{
    Cache& c = State();
    // An empty rect means "scissor off" but is also the cache's starting value; scissorKnown tells
    // the two apart.
    if (c.scissorKnown && c.scissor == rect)
        return;
    if (rect)
    {
        // Moving from one rect to another only needs the new box, as the test is already on.
        if (!c.scissorKnown || !c.scissor)
            glEnable(GL_SCISSOR_TEST);
        glScissor(rect->x, rect->y, rect->z, rect->w);
    }
    else
        glDisable(GL_SCISSOR_TEST);
    c.scissor = rect;
    c.scissorKnown = true;
}

void GlState::BindVertexArray(unsigned vao)
{
    Cache& c = State();
    if (c.vao != vao)
    {
        glBindVertexArray(vao);
        c.vao = vao;
    }
}

unsigned GlState::WhiteTexture()
{
    // Created on the first call only; later calls just bind the same texture.
    static std::shared_ptr<Texture> white = []
    {
        auto t = Texture::Create(1, 1, TextureFormat::RGBA8, TextureFilter::Nearest, TextureWrap::Repeat);
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        t->SetPixels(pixel);
        return t;
    }();
    return white->Bind();
}

} // namespace Engine
