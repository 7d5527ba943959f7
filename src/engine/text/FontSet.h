#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Font;

/// A family's regular and bold faces with the faces that fill in glyphs it lacks (DejaVu Sans for symbols such
/// as ▶ and ★). Line metrics come from the main regular face.
class FontSet
{
public:
    /// The first face of each list is the main one; later ones are fallbacks in order. An empty bold list
    /// uses the regular faces for bold text.
    FontSet(std::string family, std::vector<std::shared_ptr<Font>> regular, std::vector<std::shared_ptr<Font>> bold);

    struct Resolved
    {
        Font* font = nullptr;
        unsigned glyph = 0;
    };
    /// The first face that has the code point; the main face's missing-glyph box when none has it.
    Resolved Resolve(char32_t codePoint, bool bold) const;

    const std::string& Family() const { return m_Family; }
    Font& Main() const { return *m_Regular.front(); }
    const std::vector<std::shared_ptr<Font>>& Faces(bool bold) const { return bold ? m_Bold : m_Regular; }

private:
    std::string m_Family;
    std::vector<std::shared_ptr<Font>> m_Regular;
    std::vector<std::shared_ptr<Font>> m_Bold;
};

} // namespace Engine
