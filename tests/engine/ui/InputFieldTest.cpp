/*
 * Tests a text field's focus, typing, limits, submitting, caret and key repeat by feeding raw
 * input and stepping frames. The fixture builds one field with a label and a placeholder, and
 * records the texts passed to its change, end-edit and submit events. Fed input is followed by a
 * Step before the result is checked, whereas calls on the field itself are mostly checked at once.
 * Which field has the focus is shared between fields, so focusing one takes it from another.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
class InputFieldTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Node* root = Node::Create("Field");
        root->AddComponent<RectTransform>()->SetSizeDelta({300, 40});
        m_Field = root->AddComponent<InputField>();
        m_Label = AddText(root, "Text");
        m_Placeholder = AddText(root, "Placeholder");
        m_Placeholder->SetText("Enter a name");
        m_Field->SetTextComponent(m_Label);
        m_Field->SetPlaceholder(m_Placeholder);
        m_Field->OnValueChanged.Add(this, [this](const std::string& v) { m_Changes.push_back(v); });
        m_Field->OnEndEdit.Add(this, [this](const std::string& v) { m_Ended.push_back(v); });
        m_Field->OnSubmit.Add(this, [this](const std::string& v) { m_Submitted.push_back(v); });
    }
    static Text* AddText(Node* parent, const char* name)
    {
        Node* node = Node::Create(name, parent);
        node->AddComponent<RectTransform>()->Stretch();
        return node->AddComponent<Text>();
    }
    void Type(const std::string& text)
    {
        Input::FeedText(text);
        Step();
    }
    // Press and release get a frame each, so the key is seen going down and is up again before the
    // next one; a key left down would start to repeat.
    void Press(Key key)
    {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Step();
    }

    InputField* m_Field = nullptr;
    Text* m_Label = nullptr;
    Text* m_Placeholder = nullptr;
    std::vector<std::string> m_Changes, m_Ended, m_Submitted;
};
} // namespace

TEST_F(InputFieldTest, TypesOnlyWhileFocusedAndHidesThePlaceholder)
{
    Step();
    // Without focus the text is dropped and raises no change, which is why m_Changes below holds a
    // single entry.
    Type("ignored");
    EXPECT_EQ(m_Field->GetText(), "");
    EXPECT_TRUE(m_Placeholder->Enabled());

    m_Field->ActivateInputField();
    ASSERT_TRUE(m_Field->IsFocused());
    EXPECT_EQ(InputField::Focused(), m_Field);
    // Three code points of two bytes each arrive in one feed and make one change event, not three.
    Type("Жук");
    EXPECT_EQ(m_Field->GetText(), "Жук");
    EXPECT_EQ(m_Label->GetText(), "Жук");
    EXPECT_FALSE(m_Placeholder->Enabled());
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"Жук"}));

    Press(Key::Backspace);
    EXPECT_EQ(m_Field->GetText(), "Жу") << "one code point, two bytes";
    EXPECT_EQ(m_Changes.back(), "Жу");
}

TEST_F(InputFieldTest, PasswordShowsAMaskAndTheLabelNeverShowsMarkup)
{
    m_Field->SetContentType(InputContentType::Password);
    // Eight code points but ten bytes: the mask has one star per code point, so a count of bytes
    // would show ten.
    m_Field->SetText("pässwörd");
    EXPECT_EQ(m_Field->GetText(), "pässwörd");
    EXPECT_EQ(m_Label->GetText(), "********");
    // The type goes back to Standard first, as the label would otherwise show stars instead of the
    // tags.
    m_Field->SetContentType(InputContentType::Standard);
    m_Field->SetText("<b>me</b>");
    EXPECT_EQ(m_Label->GetText(), "<b>me</b>");
    EXPECT_FALSE(m_Label->RichText());
}

TEST_F(InputFieldTest, ReturnOrKeypadEnterSubmitsAndEndsTheEdit)
{
    for (Key key : {Key::Return, Key::KeypadEnter})
    {
        // Cleared for each key, so that a count of 1 belongs to this round alone and neither key
        // can submit or end twice unnoticed.
        m_Submitted.clear();
        m_Ended.clear();
        m_Field->ActivateInputField();
        Type("hello");
        Press(key);
        EXPECT_FALSE(m_Field->IsFocused());
        EXPECT_EQ(m_Submitted.size(), 1u);
        EXPECT_EQ(m_Ended.size(), 1u);
        // Leaves nothing for the next round's "hello" to be added to.
        m_Field->SetText("");
    }
    EXPECT_EQ(m_Submitted.back(), "hello");
}

TEST_F(InputFieldTest, FocusMovesBetweenFieldsAndSelectAllReplacesTheText)
{
    Node* other = Node::Create("Other");
    other->AddComponent<RectTransform>();
    InputField* second = other->AddComponent<InputField>();
    m_Field->SetText("old");
    // Focusing selects "old", so the typed text replaces it; with a bare caret the two would be
    // joined.
    m_Field->SetSelectAllOnFocus(true);
    m_Field->ActivateInputField();
    Type("new");
    EXPECT_EQ(m_Field->GetText(), "new");

    // Taking the focus ends the first field's edit, with its current text, without any key or
    // click.
    second->ActivateInputField();
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_EQ(m_Ended, (std::vector<std::string>{"new"}));
    EXPECT_EQ(InputField::Focused(), second);
    other->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr) << "a hidden field loses the focus";
}

TEST_F(InputFieldTest, CharacterLimitHoldsForTypingAndCode)
{
    m_Field->SetCharacterLimit(4);
    m_Field->ActivateInputField();
    // The limit counts code points: "ñand" is four of them in five bytes, while a limit of four
    // bytes would stop at "ñan".
    Type("ñandú");
    EXPECT_EQ(m_Field->GetText(), "ñand");
    m_Field->SetText("ÀÉÎÕÜ");
    EXPECT_EQ(m_Field->GetText(), "ÀÉÎÕ");
}

TEST_F(InputFieldTest, APressOutsideEndsTheEditAndOneInsideKeepsIt)
{
    // The field lies at the origin, 300 x 40 (no canvas: world units are pixels).
    m_Field->ActivateInputField();
    Step();
    // Feeds positions in world units from the field's centre: the field reaches from -150 to 150
    // and -20 to 20, so {10, 5} is inside and {1000, 1000} outside.
    const auto click = [this](glm::vec2 at)
    {
        Input::FeedMouseMove(at);
        Input::FeedMouseButton(0, true);
        Step();
        Input::FeedMouseButton(0, false);
        Step();
    };
    click({10, 5});
    EXPECT_TRUE(m_Field->IsFocused());
    click({1000, 1000});
    EXPECT_FALSE(m_Field->IsFocused());
    // One end in total, from the outside press; the inside one must not have ended and restarted
    // the edit.
    EXPECT_EQ(m_Ended.size(), 1u);
}

TEST_F(InputFieldTest, AClickPlacesTheCaretAtTheNearestGap)
{
    m_Field->SetText("abcdef");
    PointerEventData click;
    // No canvas: the label's local space is the screen's, from the field's centre.
    click.position = m_Label->Layout().carets[3] + glm::vec2(0.5f, 4.0f);
    m_Field->OnPointerClick(click);
    ASSERT_TRUE(m_Field->IsFocused());
    EXPECT_EQ(m_Field->Buffer().CaretIndex(), 3u);
    Type("X");
    EXPECT_EQ(m_Field->GetText(), "abcXdef");

    // The focus is dropped so that the same click focuses the field again; it then keeps the whole
    // text selected instead of placing the caret.
    m_Field->DeactivateInputField();
    m_Field->SetSelectAllOnFocus(true);
    m_Field->OnPointerClick(click);
    EXPECT_TRUE(m_Field->Buffer().HasSelection()) << "the focusing click keeps select-all";
}

TEST_F(InputFieldTest, AHeldBackspaceRepeatsAfterADelayUntilReleased)
{
    // Long enough that the repeats cannot empty the field, which would hide whether they stop on
    // release.
    m_Field->SetText(std::string(40, 'x'));
    m_Field->ActivateInputField();
    Input::FeedKey(Key::Backspace, true);
    Step(15); // half a second: only the press itself
    EXPECT_EQ(m_Field->GetText().size(), 39u);
    // Another half second at the repeat rate. The bounds allow 26 to 34 characters left, that is 5
    // to 13 repeats after the first deletion, without fixing the exact rate.
    Step(15);
    const std::size_t held = m_Field->GetText().size();
    EXPECT_LT(held, 35u);
    EXPECT_GT(held, 25u);
    Input::FeedKey(Key::Backspace, false);
    Step(15);
    EXPECT_EQ(m_Field->GetText().size(), held);
}

TEST_F(InputFieldTest, ACopyOfAFocusedFieldDrawsItsOwnCaret)
{
    // Focused before copying, so the original already has a caret node and the copy is made with
    // one.
    m_Field->ActivateInputField();
    Node* copy = Node::Instantiate(m_Field->GetNode());
    auto* field = copy->GetComponent<InputField>();
    EXPECT_FALSE(field->IsFocused());
    field->ActivateInputField();
    EXPECT_FALSE(m_Field->IsFocused());
    // Passing true includes inactive nodes, so a second, hidden caret under the copy would be
    // counted. The search on the original below leaves them out, and finding nothing there means
    // its caret is hidden.
    const auto carets = copy->GetComponentsInChildren<InputCaret>(true);
    ASSERT_EQ(carets.size(), 1u) << "the copied caret serves the copy";
    EXPECT_TRUE(carets[0]->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(m_Field->GetNode().GetComponentInChildren<InputCaret>()) << "the original's is hidden";
    EXPECT_FALSE(carets[0]->Mesh().vertices.empty());
}
