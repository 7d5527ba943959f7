#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{

/// The text of an input field with its caret and selection, edited by whole code points. Caret and anchor are
/// byte offsets that always stand on code point boundaries; the selection lies between them.
class TextEditBuffer
{
public:
    const std::string& Value() const { return m_Text; }
    /// Replaces the text, cut to the limit and with control characters dropped; the caret goes to the end.
    void SetValue(std::string_view text);

    /// The most code points the text may hold; 0 for no limit. A lower limit cuts the text.
    int CharacterLimit() const { return m_Limit; }
    void SetCharacterLimit(int limit);

    std::size_t Caret() const { return m_Caret; }
    std::size_t Anchor() const { return m_Anchor; }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::size_t SelectionStart() const { return m_Caret < m_Anchor ? m_Caret : m_Anchor; }
    std::size_t SelectionEnd() const { return m_Caret < m_Anchor ? m_Anchor : m_Caret; }
    /// The caret's and the anchor's positions counted in code points.
    std::size_t CaretIndex() const;
    std::size_t AnchorIndex() const;

    /// Puts the caret before the index-th code point (at the end past it), collapsing the selection.
    void SetCaretIndex(std::size_t index);
    void SelectAll();
    /// Moves by one code point, or to an end; extend keeps the anchor, otherwise the selection collapses.
    /// Returns whether the caret or the selection changed.
    bool MoveLeft(bool extend = false);
    bool MoveRight(bool extend = false);
    bool MoveHome(bool extend = false);
    bool MoveEnd(bool extend = false);

    /// Typed text in place of the selection; control characters and what passes the limit are dropped.
    /// Returns whether the text changed.
    bool Insert(std::string_view typed);
    /// Removes the selection, or the code point before (after) the caret.
    bool Backspace();
    bool Delete();

    /// One mask character per code point (a password field's display).
    static std::string Mask(std::string_view text, std::string_view mask);

private:
    /// Returns whether the caret or the anchor moved.
    bool Place(std::size_t caret, bool extend);
    bool EraseSelection();

    std::string m_Text;
    std::size_t m_Caret = 0;
    std::size_t m_Anchor = 0;
    int m_Limit = 0;
};

} // namespace Engine
