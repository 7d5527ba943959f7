/*
 * Packs glyph bitmaps into one single-channel texture on shelves, which fill from left to right
 * and stack from the top. Insert picks or opens a shelf, copies the rows tightly into a scratch
 * buffer and passes them to the texture. Only Clear frees room, and it forgets all placements at
 * once, so a uv holds only for the generation it was handed out in.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <cstring>

namespace Engine
{

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int size) : m_Size(size) {}

GlyphAtlas::~GlyphAtlas() = default;

const std::shared_ptr<Texture>& GlyphAtlas::GetTexture()
{
    if (!m_Texture)
    {
        m_Texture = Texture::Create(m_Size, m_Size, TextureFormat::R8, TextureFilter::Linear, TextureWrap::Clamp);
        const std::vector<std::uint8_t> empty(static_cast<std::size_t>(m_Size) * m_Size, 0);
        m_Texture->SetPixels(empty.data());
    }
    return m_Texture;
}

std::optional<glm::vec4> GlyphAtlas::Insert(int width, int height, const std::uint8_t* rows, int pitch)
{
    // A glyph without ink needs no room and is no failure: nullopt would make the font clear the
    // page.
    if (width <= 0 || height <= 0)
        return glm::vec4(0.0f);
    const int w = width + PADDING;
    const int h = height + PADDING;
    if (w > m_Size || h > m_Size)
        return std::nullopt;

    // The lowest shelf that fits without wasting more than a third of its height; else a new shelf.
    Shelf* best = nullptr;
    // For h = 21, shelves of height 21 to 31 qualify, since 31 * 2 <= 63; one of 32 does not.
    for (Shelf& shelf : m_Shelves)
        if (shelf.height >= h && shelf.height * 2 <= h * 3 && shelf.x + w <= m_Size &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best)
    {
        if (m_Top + h > m_Size)
            return std::nullopt;
        m_Shelves.push_back({m_Top, h, 0});
        m_Top += h;
        best = &m_Shelves.back();
    }
    const int x = best->x;
    const int y = best->y;
    best->x += w;

    m_Scratch.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        std::memcpy(m_Scratch.data() + static_cast<std::size_t>(row) * width,
                    rows + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width));
    GetTexture()->SetRegion(x, y, width, height, m_Scratch.data());

    const float size = static_cast<float>(m_Size);
    // Shelf rows count from the top while v runs upwards: in a page of 2048, a bitmap 20 high at y
    // = 0 gets v0 = 1 - 20 / 2048 and v1 = 1.
    return glm::vec4(static_cast<float>(x) / size, 1.0f - static_cast<float>(y + height) / size,
                     static_cast<float>(x + width) / size, 1.0f - static_cast<float>(y) / size);
}

void GlyphAtlas::Clear()
{
    m_Shelves.clear();
    m_Top = 0;
    ++m_Generation;
    if (m_Texture)
    {
        const std::vector<std::uint8_t> empty(static_cast<std::size_t>(m_Size) * m_Size, 0);
        m_Texture->SetPixels(empty.data());
    }
    // Raised last, so that handlers see the emptied page and the new generation.
    OnCleared.Raise();
}

} // namespace Engine
