/*
 * Runs a single-line text entry on top of a TextEditBuffer. Each frame a focused field first
 * checks for a press outside, then applies typed text and editing keys, then updates the caret's
 * blink. Changes to the value end in Refresh, which pushes it to the label, placeholder and caret.
 * One handle shared by all fields names the focused one, so activating a field first ends the
 * editing of the other.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Engine
{

ORV_REGISTER_COMPONENT(InputField);

namespace
{
constexpr double BLINK_PERIOD = 1.0;
constexpr double REPEAT_DELAY = 0.5;
constexpr double REPEAT_INTERVAL = 0.05;

Handle<InputField>& FocusedField()
{
    static Handle<InputField> focused;
    return focused;
}
} // namespace

InputField* InputField::Focused()
{
    return FocusedField().Get();
}

void InputField::SetText(std::string_view text)
{
    // A copy, because the buffer is about to change. The comparison uses what the buffer kept, not
    // the argument, so listeners hear only of a real change.
    const std::string before = m_Buffer.Value();
    SetTextWithoutNotify(text);
    if (m_Buffer.Value() != before)
    {
        // Listeners get a copy, so one that sets the text again does not alter the string the
        // others are still receiving.
        const std::string value = m_Buffer.Value();
        OnValueChanged.Raise(value);
    }
}

void InputField::SetTextWithoutNotify(std::string_view text)
{
    m_Buffer.SetValue(text);
    Refresh();
}

void InputField::SetCharacterLimit(int limit)
{
    m_Buffer.SetCharacterLimit(limit);
    Refresh();
}

void InputField::SetContentType(InputContentType type)
{
    m_ContentType = type;
    Refresh();
}

void InputField::SetAsteriskChar(std::string mask)
{
    m_AsteriskChar = std::move(mask);
    Refresh();
}

void InputField::SetInteractable(bool on)
{
    m_Interactable = on;
    // Ends any editing in progress, which raises OnEndEdit.
    if (!on)
        DeactivateInputField();
}

void InputField::SetTextComponent(Text* text)
{
    m_TextComponent = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    m_Placeholder = placeholder;
    Refresh();
}

std::string InputField::DisplayText() const
{
    if (m_ContentType != InputContentType::Password)
        return m_Buffer.Value();
    // One code point of the mask, so that the label's characters line up with the value's for the caret.
    std::string mask;
    if (!m_AsteriskChar.empty())
    {
        std::size_t pos = 0;
        Utf8::Append(mask, Utf8::Next(m_AsteriskChar, pos));
    }
    // An empty mask string falls back to an asterisk.
    return TextEditBuffer::Mask(m_Buffer.Value(), mask.empty() ? "*" : mask);
}

bool InputField::CaretBlinkOn() const
{
    // With the blink started at 10.0, a time of 12.3 has phase 0.3 and shows the caret; 12.7 has
    // phase 0.7 and hides it.
    const double phase = std::fmod(Time::UnscaledNow() - m_BlinkStart, BLINK_PERIOD);
    return m_Focused && phase < BLINK_PERIOD / 2;
}

void InputField::ActivateInputField()
{
    // A field that already has the focus keeps its selection and blink phase.
    if (m_Focused || !m_Interactable || !IsActiveAndEnabled())
        return;
    // The other field's OnEndEdit listeners run here, before this field takes the focus.
    if (InputField* other = Focused(); other && other != this)
        other->DeactivateInputField();
    FocusedField() = this;
    m_Focused = true;
    // Lets HandlePressOutside ignore a press made in this same frame.
    m_FocusFrame = Time::FrameCount();
    m_BlinkStart = Time::UnscaledNow();
    if (m_SelectAllOnFocus)
        m_Buffer.SelectAll();
    else
        m_Buffer.MoveEnd();
    // Must precede Refresh, which switches the caret's node on.
    EnsureCaret();
    Refresh();
}

void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    // Cleared before the event, so that a listener calling this again returns at once and
    // OnEndEdit is raised once per editing session.
    m_Focused = false;
    if (FocusedField() == this)
        FocusedField().Reset();
    m_Buffer.MoveEnd();
    Refresh();
    const std::string value = m_Buffer.Value();
    OnEndEdit.Raise(value);
}

void InputField::OnPointerClick(PointerEventData& e)
{
    if (e.button != 0)
        return;
    // The click that focuses a select-all field keeps the whole text selected.
    const bool wasFocused = m_Focused;
    ActivateInputField();
    // Activation can be refused, for instance when not interactable, so the focus is checked
    // again.
    if (m_Focused && (wasFocused || !m_SelectAllOnFocus))
        PlaceCaretAt(e.position);
}

void InputField::PlaceCaretAt(const glm::vec2& screenPoint)
{
    Text* text = m_TextComponent.Get();
    const RectTransform* rect = text ? text->GetRectTransform() : nullptr;
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocal(screenPoint, nullptr, local))
        return;
    // The layout is that of the displayed text. The index also fits the value of a password field,
    // because the mask has one character per code point.
    m_Buffer.SetCaretIndex(text->Layout().CaretIndexAt(local));
    m_BlinkStart = Time::UnscaledNow();
    Refresh();
}

void InputField::Update()
{
    if (!m_Focused)
        return;
    // Runs before the keys, so that text typed in the frame of an outside press does not reach a
    // field that has just lost the focus.
    HandlePressOutside();
    if (m_Focused)
        HandleKeys();
    // The caret's quad is built only when dirty, so each flip of the phase has to ask for a
    // rebuild. Between flips nothing is rebuilt.
    if (m_Focused && m_Caret && CaretBlinkOn() != m_BlinkShown)
    {
        m_BlinkShown = !m_BlinkShown;
        m_Caret->SetDirty();
    }
}

void InputField::HandlePressOutside()
{
    // The press that focused the field (or one on it) keeps the focus.
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || Time::FrameCount() == m_FocusFrame)
        return;
    bool outside = Input::GetMouseButtonDown(0) && !rect->ContainsScreenPoint(Input::MousePosition());
    for (int i = 0; i < Input::TouchCount() && !outside; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        // Only a touch that begins outside counts; a finger that slides out keeps the focus.
        outside = touch.phase == TouchPhase::Began && !rect->ContainsScreenPoint(touch.position);
    }
    if (outside)
        DeactivateInputField();
}

bool InputField::Pressed(Key key)
{
    // The input drops the system's key repeats, so a held editing key repeats here.
    const double now = Time::UnscaledNow();
    // There is one repeat slot, so the key pressed last is the one that repeats. Pressed at 2.0
    // and held, it fires again from 2.5 and then at least 0.05 apart.
    if (Input::GetKeyDown(key))
    {
        m_RepeatKey = key;
        m_RepeatAt = now + REPEAT_DELAY;
        return true;
    }
    if (key == m_RepeatKey && Input::GetKey(key) && now >= m_RepeatAt)
    {
        // Counted from now rather than from the due time, so a long frame yields one repeat and no
        // burst to catch up.
        m_RepeatAt = now + REPEAT_INTERVAL;
        return true;
    }
    return false;
}

void InputField::HandleKeys()
{
    struct EditKey
    {
        Key key;
        bool edits; ///< changes the text (else moves the caret)
        bool (*apply)(TextEditBuffer&);
    };
    // Each entry returns whether it had an effect; a key without effect causes neither a refresh
    // nor an event.
    static constexpr EditKey EDIT_KEYS[] = {
        {Key::Backspace, true, [](TextEditBuffer& b) { return b.Backspace(); }},
        {Key::Delete, true, [](TextEditBuffer& b) { return b.Delete(); }},
        {Key::Left, false, [](TextEditBuffer& b) { return b.MoveLeft(); }},
        {Key::Right, false, [](TextEditBuffer& b) { return b.MoveRight(); }},
        {Key::Home, false, [](TextEditBuffer& b) { return b.MoveHome(); }},
        {Key::End, false, [](TextEditBuffer& b) { return b.MoveEnd(); }},
    };

    bool changed = false, moved = false;
    // Typed text goes in before the keys, so a Backspace in the same frame acts on the text with
    // it included.
    if (const std::string& typed = Input::InputString(); !typed.empty())
        changed |= m_Buffer.Insert(typed);
    for (const EditKey& k : EDIT_KEYS)
        if (Pressed(k.key) && k.apply(m_Buffer))
            (k.edits ? changed : moved) = true;

    // Edited() refreshes too, so a frame with both an edit and a move needs only this branch.
    // However many edits a frame holds, OnValueChanged is raised once.
    if (changed)
        Edited();
    else if (moved)
        Refresh();
    if (moved || changed)
        m_BlinkStart = Time::UnscaledNow(); // the caret shows while it moves

    // An OnValueChanged listener may have ended the editing above, in which case there is nothing
    // to submit.
    if (m_Focused && (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)))
    {
        const std::string value = m_Buffer.Value();
        OnSubmit.Raise(value);
        // Does nothing if an OnSubmit listener has already deactivated the field.
        DeactivateInputField();
    }
}

void InputField::Edited()
{
    Refresh();
    const std::string value = m_Buffer.Value();
    OnValueChanged.Raise(value);
}

void InputField::Refresh()
{
    if (Text* text = m_TextComponent.Get())
    {
        // Markup in the value is shown as typed, not interpreted.
        text->SetRichText(false);
        text->SetText(DisplayText());
    }
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Buffer.Value().empty());
    if (InputCaret* caret = m_Caret.Get())
    {
        caret->GetNode().SetActive(m_Focused);
        caret->SetDirty();
    }
}

void InputField::EnsureCaret()
{
    Text* text = m_TextComponent.Get();
    // Made once. Without a label there is no parent for it, and a later activation tries again.
    if (m_Caret || !text)
        return;
    Node* node = Node::Create("Caret", &text->GetNode());
    auto* rect = node->AddComponent<RectTransform>();
    rect->Stretch();
    if (const RectTransform* textRect = text->GetRectTransform())
        rect->SetPivot(textRect->Pivot()); // the same local origin as the label
    InputCaret* caret = node->AddComponent<InputCaret>();
    // The caret lies over the label and must not catch the clicks meant for the field.
    caret->SetRaycastTarget(false);
    caret->SetField(this);
    m_Caret = caret;
}

void InputField::OnDisable()
{
    DeactivateInputField();
}

void InputField::OnDestroy()
{
    // Drops the shared handle without raising OnEndEdit.
    if (FocusedField() == this)
        FocusedField().Reset();
}

void InputField::VisitFields(FieldVisitor& visitor)
{
    // The buffer owns both values, so the visitor works on copies that are written back below.
    std::string text = m_Buffer.Value();
    int limit = m_Buffer.CharacterLimit();
    visitor.Value("m_Text", text);
    visitor.Value("m_CharacterLimit", limit);
    visitor.Enum("m_ContentType", m_ContentType, INPUT_CONTENT_TYPE_NAMES);
    visitor.Value("m_AsteriskChar", m_AsteriskChar);
    visitor.Value("m_SelectAllOnFocus", m_SelectAllOnFocus);
    visitor.Value("m_Interactable", m_Interactable);
    visitor.Ref("m_TextComponent", m_TextComponent);
    visitor.Ref("m_Placeholder", m_Placeholder);
    visitor.Ref("m_Caret", m_Caret); // made on first focus; a copy keeps its own
    // The limit goes first, so that the text is stored under the limit that belongs to it.
    // OnFieldsLoaded then brings the label up to date.
    m_Buffer.SetCharacterLimit(limit);
    if (text != m_Buffer.Value())
        m_Buffer.SetValue(text);
}

} // namespace Engine
