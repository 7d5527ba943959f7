#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextEditBuffer.h"

#include <string>

namespace Engine
{

class Graphic;
class InputCaret;
class Text;

enum class InputContentType
{
    Standard,
    Password, ///< shown as one mask character per code point
};

inline constexpr EnumName INPUT_CONTENT_TYPE_NAMES[] = {{"Standard", 0}, {"Password", 1}};

/// A one-line text entry. A click focuses it (one field has the focus at a time); while focused it takes the typed
/// UTF-8 text, Backspace and Delete by code point, Left, Right, Home and End, and submits on Return or keypad
/// Enter. A press outside ends the editing. Its text label shows the value without markup.
class InputField : public Component, public IPointerClickHandler
{
public:
    /// Raised with the new value whenever it changes, by typing or by SetText.
    Signal<const std::string&> OnValueChanged;
    /// Raised when editing ends: submitted, pressed outside, deactivated or disabled.
    Signal<const std::string&> OnEndEdit;
    /// Raised on Return or keypad Enter, before OnEndEdit.
    Signal<const std::string&> OnSubmit;

    const std::string& GetText() const { return m_Buffer.Value(); }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int CharacterLimit() const { return m_Buffer.CharacterLimit(); }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return m_ContentType; }
    void SetContentType(InputContentType type);
    /// The mask of a password field (its first code point).
    void SetAsteriskChar(std::string mask);
    bool SelectAllOnFocus() const { return m_SelectAllOnFocus; }
    void SetSelectAllOnFocus(bool on) { m_SelectAllOnFocus = on; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);

    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return m_Focused; }
    /// The field that has the keyboard focus, if any.
    static InputField* Focused();
    void ActivateInputField();
    void DeactivateInputField();

    const TextEditBuffer& Buffer() const { return m_Buffer; }
    /// What the label shows: the value, or its mask.
    std::string DisplayText() const;
    /// The caret's blink phase: on for the first half of every second after focusing or typing.
    bool CaretBlinkOn() const;

    void OnPointerClick(PointerEventData& e) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsLoaded() override { Refresh(); }
    const char* TypeName() const override { return "InputField"; }

protected:
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleKeys();
    /// Down this frame, or held long enough to repeat.
    bool Pressed(Key key);
    /// Moves the caret to the character gap nearest to a screen point over the label.
    void PlaceCaretAt(const glm::vec2& screenPoint);
    void HandlePressOutside();
    /// The value changed through editing: show it and tell the listeners.
    void Edited();
    void Refresh();
    void EnsureCaret();

    TextEditBuffer m_Buffer;
    InputContentType m_ContentType = InputContentType::Standard;
    std::string m_AsteriskChar = "*";
    bool m_SelectAllOnFocus = false;
    bool m_Interactable = true;
    Handle<Text> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    Handle<InputCaret> m_Caret;
    bool m_Focused = false;
    int m_FocusFrame = -1;
    double m_BlinkStart = 0.0;
    bool m_BlinkShown = false;
    Key m_RepeatKey = Key::None;
    double m_RepeatAt = 0.0;
};

} // namespace Engine
