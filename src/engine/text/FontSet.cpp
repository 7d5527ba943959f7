/*
 * Holds the ordered face lists of a family and picks for a code point the first face that has it;
 * after construction both lists are non-empty and free of nulls, so Resolve can take front()
 * without a check.
 */
#include "engine/text/FontSet.h"

#include "engine/text/Font.h"

#include <stdexcept>

namespace Engine
{

FontSet::FontSet(std::string family, std::vector<std::shared_ptr<Font>> regular,
                 std::vector<std::shared_ptr<Font>> bold)
    : m_Family(std::move(family)), m_Regular(std::move(regular)), m_Bold(std::move(bold))
{
    // Null entries stand for faces that did not load; they go before the emptiness tests, or a
    // list of nulls alone would pass.
    std::erase(m_Regular, nullptr);
    std::erase(m_Bold, nullptr);
    if (m_Regular.empty())
        throw std::invalid_argument("A font set needs at least one face: " + m_Family);
    if (m_Bold.empty())
        m_Bold = m_Regular;
}

FontSet::Resolved FontSet::Resolve(char32_t codePoint, bool bold) const
{
    // Bold text takes a glyph from a regular face rather than showing a box.
    if (bold)
        for (const auto& font : m_Bold)
            if (const unsigned glyph = font->GlyphIndex(codePoint))
                return {font.get(), glyph};
    for (const auto& font : m_Regular)
        if (const unsigned glyph = font->GlyphIndex(codePoint))
            return {font.get(), glyph};
    return {bold ? m_Bold.front().get() : m_Regular.front().get(), 0};
}

} // namespace Engine
