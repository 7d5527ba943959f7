#pragma once

#include "engine/core/Signal.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

class Texture;

/// One R8 texture that holds the coverage of every glyph drawn, of all fonts and sizes, so that a text of mixed
/// fonts (a fallback glyph, a bold word) is one batch. Glyphs are packed on shelves. When the page is full it is
/// cleared and the generation moves on: every glyph placement of an older generation is stale and texts redraw.
class GlyphAtlas
{
public:
    /// The atlas that all fonts share.
    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int size = 2048);
    ~GlyphAtlas();

    /// Copies a coverage bitmap (rows top first, pitch bytes apart) into free room and returns its uv rectangle
    /// (u0, v0, u1, v1 with v0 at the bitmap's bottom row), or nothing when the page has no room left.
    std::optional<glm::vec4> Insert(int width, int height, const std::uint8_t* rows, int pitch);
    /// Forgets every glyph and moves the generation on.
    void Clear();

    int Generation() const { return m_Generation; }
    int Size() const { return m_Size; }
    /// The page, made on first use (the GL upload waits for the first draw).
    const std::shared_ptr<Texture>& GetTexture();

    /// Raised after Clear: holders of glyph placements rebuild.
    Signal<> OnCleared;

private:
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    static constexpr int PADDING = 1; ///< empty texels between glyphs, for linear filtering

    int m_Size;
    int m_Generation = 0;
    int m_Top = 0; ///< first row below the last shelf
    std::vector<Shelf> m_Shelves;
    std::shared_ptr<Texture> m_Texture;
    std::vector<std::uint8_t> m_Scratch;
};

} // namespace Engine
