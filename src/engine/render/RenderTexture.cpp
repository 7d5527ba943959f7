/*
 * Provides an off-screen colour texture with a depth buffer, and reads pixels back from whichever
 * target is bound. The framebuffer is made lazily: Create and Resize only set up the texture and
 * its size, and the next Bind builds the GL objects. A stored context generation tells whether the
 * existing names still apply.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"
#include "engine/render/ReadPixels.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <cstring>

namespace Engine
{

Image ReadBoundPixels(int width, int height)
{
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    if (width <= 0 || height <= 0)
        return image;
    std::vector<std::uint8_t> rows(image.pixels.size());
    // Rows must arrive without padding, since the copy below steps by exactly rowBytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The GL's row 0 is the bottom.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // With a height of 3, picture row 0 comes from GL row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[y * rowBytes], &rows[(height - 1 - y) * rowBytes], rowBytes);
    return image;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height)
{
    std::shared_ptr<RenderTexture> target(new RenderTexture());
    target->m_Color = Texture::CreateRenderTarget(width, height);
    target->m_Width = target->m_Color->Width();
    target->m_Height = target->m_Color->Height();
    return target;
}

RenderTexture::~RenderTexture()
{
    Release();
}

void RenderTexture::Release()
{
    // Names from another context generation are not deleted, only forgotten. Zeroing them either
    // way makes the next Bind start anew.
    if (GlContext::IsCurrent(m_Generation))
    {
        if (m_Framebuffer)
            glDeleteFramebuffers(1, &m_Framebuffer);
        if (m_Depth)
            glDeleteRenderbuffers(1, &m_Depth);
    }
    m_Framebuffer = m_Depth = 0;
}

void RenderTexture::Resize(int width, int height)
{
    if (width == m_Width && height == m_Height)
        return;
    Release();
    // Sizes below 1 become 1, and the dirty mark goes with the new size so that the texture's
    // storage can follow it.
    m_Color->m_Width = width > 0 ? width : 1;
    m_Color->m_Height = height > 0 ? height : 1;
    m_Color->m_Dirty = true;
    m_Width = m_Color->Width();
    m_Height = m_Color->Height();
}

void RenderTexture::Bind()
{
    if (!GlContext::IsCurrent(m_Generation))
        m_Framebuffer = m_Depth = 0;
    if (!m_Framebuffer)
    {
        // The texture is bound first because its GL name is needed for the attachment below.
        const unsigned color = m_Color->Bind();
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(1, &m_Depth);
        m_Generation = GlContext::Generation();
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_Width, m_Height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("A {}x{} render texture cannot be drawn into", m_Width, m_Height);
        // The new framebuffer is already bound here.
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

// Leaves this target bound afterwards.
Image RenderTexture::ReadPixels()
{
    Bind();
    return ReadBoundPixels(m_Width, m_Height);
}

} // namespace Engine
