/*
 * Edits UTF-8 text in place, with caret and anchor held as byte offsets. Incoming text passes
 * through Filter, and offsets come from the Utf8 helpers, the text's ends or existing positions,
 * which keeps them on code point boundaries. Caret moves go through Place, while edits first
 * remove a selection and then leave caret and anchor together.
 */
#include "engine/ui/TextEditBuffer.h"

#include "engine/text/Utf8.h"

namespace Engine
{
namespace
{
// Covers the ranges below 0x20 and 0x7F to 0x9F, so tabs and line breaks go too: "a", newline, "b"
// becomes "ab".
bool IsControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

/// The typed text without control characters, at most room code points of it (room < 0: no limit).
std::string Filter(std::string_view typed, long room)
{
    std::string out;
    for (std::size_t pos = 0; pos < typed.size() && room != 0;)
    {
        const char32_t c = Utf8::Next(typed, pos);
        if (IsControl(c))
            continue;
        Utf8::Append(out, c);
        if (room > 0)
            --room;
    }
    return out;
}
} // namespace

void TextEditBuffer::SetValue(std::string_view text)
{
    m_Text = Filter(text, m_Limit > 0 ? m_Limit : -1);
    m_Caret = m_Anchor = m_Text.size();
}

void TextEditBuffer::SetCharacterLimit(int limit)
{
    m_Limit = limit > 0 ? limit : 0;
    if (m_Limit > 0 && Utf8::Length(m_Text) > static_cast<std::size_t>(m_Limit))
    {
        // OffsetOf turns the code point count into a byte offset, so the cut cannot split a
        // character. Caret and anchor beyond it move to the new end.
        m_Text.resize(Utf8::OffsetOf(m_Text, static_cast<std::size_t>(m_Limit)));
        m_Caret = std::min(m_Caret, m_Text.size());
        m_Anchor = std::min(m_Anchor, m_Text.size());
    }
}

std::size_t TextEditBuffer::CaretIndex() const
{
    return Utf8::Length(std::string_view(m_Text).substr(0, m_Caret));
}

std::size_t TextEditBuffer::AnchorIndex() const
{
    return Utf8::Length(std::string_view(m_Text).substr(0, m_Anchor));
}

bool TextEditBuffer::Place(std::size_t caret, bool extend)
{
    const std::size_t anchor = extend ? m_Anchor : caret;
    // Compared before the members are overwritten. Collapsing a selection counts as a move even if
    // the caret stays where it was.
    const bool moved = caret != m_Caret || anchor != m_Anchor;
    m_Caret = caret;
    m_Anchor = anchor;
    return moved;
}

void TextEditBuffer::SetCaretIndex(std::size_t index)
{
    Place(Utf8::OffsetOf(m_Text, index), false);
}

void TextEditBuffer::SelectAll()
{
    // With the anchor at the start, extending left afterwards shrinks the selection from its end.
    m_Anchor = 0;
    m_Caret = m_Text.size();
}

bool TextEditBuffer::MoveLeft(bool extend)
{
    // A plain move with a selection goes to its edge without a further step: with bytes 1 to 3
    // selected, left lands on 1 and right on 3.
    if (HasSelection() && !extend)
        return Place(SelectionStart(), false);
    return Place(Utf8::PreviousStart(m_Text, m_Caret), extend);
}

bool TextEditBuffer::MoveRight(bool extend)
{
    if (HasSelection() && !extend)
        return Place(SelectionEnd(), false);
    std::size_t next = m_Caret;
    if (next < m_Text.size())
        Utf8::Next(m_Text, next);
    return Place(next, extend);
}

bool TextEditBuffer::MoveHome(bool extend)
{
    return Place(0, extend);
}

bool TextEditBuffer::MoveEnd(bool extend)
{
    return Place(m_Text.size(), extend);
}

bool TextEditBuffer::EraseSelection()
{
    if (!HasSelection())
        return false;
    const std::size_t start = SelectionStart();
    m_Text.erase(start, SelectionEnd() - start);
    m_Caret = m_Anchor = start;
    return true;
}

bool TextEditBuffer::Insert(std::string_view typed)
{
    // Erasing first frees room under the limit. With limit 5 and "ell" selected in "hello", typing
    // "abcd" leaves "ho" with room for 3, giving "habco" and the caret at 4. The selection goes
    // even if nothing typed is accepted.
    const bool erased = EraseSelection();
    long room = -1;
    // Relies on the text never exceeding the limit, since Filter would read a negative room as no
    // limit.
    if (m_Limit > 0)
        room = static_cast<long>(m_Limit) - static_cast<long>(Utf8::Length(m_Text));
    const std::string accepted = room == 0 ? std::string() : Filter(typed, room);
    m_Text.insert(m_Caret, accepted);
    m_Caret = m_Anchor = m_Caret + accepted.size();
    return erased || !accepted.empty();
}

bool TextEditBuffer::Backspace()
{
    if (EraseSelection())
        return true;
    if (m_Caret == 0)
        return false;
    const std::size_t start = Utf8::PreviousStart(m_Text, m_Caret);
    m_Text.erase(start, m_Caret - start);
    m_Caret = m_Anchor = start;
    return true;
}

bool TextEditBuffer::Delete()
{
    if (EraseSelection())
        return true;
    if (m_Caret >= m_Text.size())
        return false;
    std::size_t end = m_Caret;
    Utf8::Next(m_Text, end);
    // Without a selection, caret and anchor coincide, and removing what follows them moves
    // neither.
    m_Text.erase(m_Caret, end - m_Caret);
    return true;
}

std::string TextEditBuffer::Mask(std::string_view text, std::string_view mask)
{
    std::string out;
    // Counts code points, not bytes: "añb" takes 4 bytes but yields 3 masks. The mask itself may
    // be several bytes long.
    const std::size_t count = Utf8::Length(text);
    out.reserve(count * mask.size());
    for (std::size_t i = 0; i < count; ++i)
        out += mask;
    return out;
}

} // namespace Engine
