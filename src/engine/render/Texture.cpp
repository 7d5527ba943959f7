/*
 * Keeps a texture's pixels in main memory and copies them to the GL only when needed. SetPixels
 * and SetRegion change the memory copy and note what is stale; Bind sees that note, or a new GL
 * context, and has Upload bring the GL side up to date. Because the memory copy stays, an ordinary
 * texture can be rebuilt after its context is lost. Render targets have no such copy: they get
 * empty storage and ignore pixel writes.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlState.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <stb_image.h>

namespace Engine
{

namespace
{

int Checked(int size, const char* what)
{
    if (size > 0)
        return size;
    Log::Error("A texture {} of {} pixels is not possible; it is made 1 pixel", what, size);
    return 1;
}

} // namespace

// The pixels start as zeros, which for RGBA8 is transparent black. No GL call is made here, so no
// context is needed yet.
std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, TextureFilter filter,
                                         TextureWrap wrap)
{
    std::shared_ptr<Texture> t(new Texture());
    t->m_Width = Checked(width, "width");
    t->m_Height = Checked(height, "height");
    t->m_Format = format;
    t->m_Filter = filter;
    t->m_Wrap = wrap;
    t->m_Pixels.assign(static_cast<std::size_t>(t->m_Width) * t->m_Height * t->BytesPerPixel(), 0);
    return t;
}

std::shared_ptr<Texture> Texture::CreateRenderTarget(int width, int height)
{
    std::shared_ptr<Texture> t(new Texture());
    t->m_Width = Checked(width, "width");
    t->m_Height = Checked(height, "height");
    t->m_RenderTarget = true;
    return t;
}

// STBI_rgb_alpha makes the decoder return four channels whatever the picture holds, which matches
// RGBA8. Returns null, after logging, when the data does not decode.
std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, const std::string& nameForErrors,
                                         TextureFilter filter, TextureWrap wrap)
{
    int w = 0, h = 0, channels = 0;
    stbi_uc* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (!data)
    {
        Log::Error("The picture {} does not decode: {}", nameForErrors, stbi_failure_reason());
        return nullptr;
    }
    auto t = Create(w, h, TextureFormat::RGBA8, filter, wrap);
    t->SetPixels(data);
    stbi_image_free(data);
    return t;
}

Texture::~Texture()
{
    Release();
}

// The name is forgotten even when its context is gone and there is nothing left to delete.
void Texture::Release()
{
    if (m_GlName && GlContext::IsCurrent(m_Generation))
        glDeleteTextures(1, &m_GlName);
    m_GlName = 0;
}

// Reads width * height * BytesPerPixel() bytes, rows top first, so the caller must supply at least
// that many.
void Texture::SetPixels(const std::uint8_t* pixels)
{
    if (m_RenderTarget)
        return;
    std::memcpy(m_Pixels.data(), pixels, m_Pixels.size());
    m_Dirty = true;
}

// The source rows are tightly packed, top first, and y counts from the top. A region that reaches
// outside is refused whole, not clipped.
void Texture::SetRegion(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    if (m_RenderTarget || width <= 0 || height <= 0)
        return;
    if (x < 0 || y < 0 || x + width > m_Width || y + height > m_Height)
    {
        Log::Error("A texture region {}x{} at ({}, {}) lies outside the {}x{} texture", width, height, x, y, m_Width,
                   m_Height);
        return;
    }
    const int bpp = BytesPerPixel();
    for (int row = 0; row < height; ++row)
        std::memcpy(&m_Pixels[(static_cast<std::size_t>(y + row) * m_Width + x) * bpp],
                    pixels + static_cast<std::size_t>(row) * width * bpp, static_cast<std::size_t>(width) * bpp);
    // Left, top, right, bottom, with right and bottom exclusive; right <= left means empty.
    // Further regions grow it to the box around all of them: columns 0 to 8 and 20 to 30 give 0 to
    // 30.
    int* r = m_DirtyRect;
    if (r[2] <= r[0])
    {
        r[0] = x, r[1] = y, r[2] = x + width, r[3] = y + height;
    }
    else
    {
        r[0] = std::min(r[0], x), r[1] = std::min(r[1], y);
        r[2] = std::max(r[2], x + width), r[3] = std::max(r[3], y + height);
    }
}

// Only returns the name; the caller binds it to a unit. An upload along the way changes what unit
// 0 holds, so call this before binding other textures there.
unsigned Texture::Bind()
{
    if (!GlContext::IsCurrent(m_Generation))
    {
        // Made in an earlier context (or never): its name is gone with it.
        m_GlName = 0;
        m_Dirty = true;
    }
    if (m_Dirty || m_DirtyRect[2] > m_DirtyRect[0])
        Upload();
    return m_GlName;
}

void Texture::Upload()
{
    const bool fresh = m_GlName == 0;
    if (fresh)
    {
        glGenTextures(1, &m_GlName);
        m_Generation = GlContext::Generation();
    }
    GlState::BindTexture(0, m_GlName);
    const GLenum format = m_Format == TextureFormat::R8 ? GL_RED : GL_RGBA;
    const GLenum internal = m_Format == TextureFormat::R8 ? GL_R8 : GL_RGBA8;
    // The rows are packed without padding. With GL's default alignment of 4, an R8 row 5 pixels
    // wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes = static_cast<std::size_t>(m_Width) * BytesPerPixel();

    // Null data reserves storage without filling it. A full upload comes before the dirty
    // rectangle, whose changes m_Pixels already holds.
    if (m_RenderTarget)
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GL_RGBA8), m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    else if (m_Dirty)
    {
        // Our rows run top first; the GL's row 0 is the bottom (v = 0).
        std::vector<std::uint8_t> flipped(m_Pixels.size());
        for (int row = 0; row < m_Height; ++row)
            std::memcpy(&flipped[row * rowBytes], &m_Pixels[(m_Height - 1 - row) * rowBytes], rowBytes);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), m_Width, m_Height, 0, format, GL_UNSIGNED_BYTE,
                     flipped.data());
    }
    else
    {
        const int* r = m_DirtyRect;
        const int w = r[2] - r[0], h = r[3] - r[1];
        const int bpp = BytesPerPixel();
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * bpp);
        for (int row = 0; row < h; ++row)
            std::memcpy(&rows[static_cast<std::size_t>(row) * w * bpp],
                        &m_Pixels[(static_cast<std::size_t>(r[3] - 1 - row) * m_Width + r[0]) * bpp],
                        static_cast<std::size_t>(w) * bpp);
        // The rectangle is turned over as well: in a texture 100 high, rows 10 to 30 from the top
        // start at GL row 100 - 30 = 70, and the copy above begins with row 29.
        glTexSubImage2D(GL_TEXTURE_2D, 0, r[0], m_Height - r[3], w, h, format, GL_UNSIGNED_BYTE, rows.data());
    }

    // GL keeps these settings with the texture object. The minifying filter must be set even
    // without mipmaps, because GL's default expects them and the texture would count as
    // incomplete.
    if (fresh || m_Dirty)
    {
        const bool mip = m_Filter == TextureFilter::Mipmapped && !m_RenderTarget;
        const GLint mag = m_Filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        // One mip level per pixel rather than two blended: half the texture reads on the software renderer.
        const GLint min = mip ? GL_LINEAR_MIPMAP_NEAREST : mag;
        const GLint wrap = m_Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    // The smaller levels derive from level 0, so a partial upload has to rebuild them too.
    if (m_Filter == TextureFilter::Mipmapped && !m_RenderTarget)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_Dirty = false;
    // Left and right alone decide whether the rectangle is empty, so top and bottom may keep old
    // values.
    m_DirtyRect[0] = m_DirtyRect[2] = 0;
}

} // namespace Engine
