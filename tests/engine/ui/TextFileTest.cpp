/*
 * Loads a label, a hint and an input field from an XML fixture and checks that the values and the
 * links between the components arrive as written there.
 */
#include "engine/core/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace
{
std::filesystem::path Fixtures()
{
    // Without the variable the path is relative to the working directory, so the test must then
    // run from the source root.
    const char* source = std::getenv("ORV_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/engine/fixtures/text";
}
using TextFileTest = WorldFixture;
} // namespace

TEST_F(TextFileTest, TextAndInputFieldReadEveryFieldFromAFile)
{
    SceneLoader loader(Fixtures());
    loader.Check("field.xml"); // builds no node: the components' fields are read on their own
    Node* root = loader.Instantiate("field.xml");
    // Asserts rather than expects, because the lines below dereference root.
    ASSERT_NE(root, nullptr);
    auto* field = root->GetComponent<InputField>();
    auto* label = root->Find("Label")->GetComponent<Text>();
    auto* hint = root->Find("Hint")->GetComponent<Text>();
    // The field's links to its two texts must resolve to the very components on those nodes.
    ASSERT_EQ(field->TextComponent(), label);
    ASSERT_EQ(field->Placeholder(), hint);

    EXPECT_EQ(field->GetText(), "secret");
    EXPECT_EQ(field->CharacterLimit(), 12);
    // Six characters of "secret" show as six asterisks, while the field itself keeps the real
    // value.
    EXPECT_EQ(label->GetText(), "******") << "the password shows masked once loaded";
    EXPECT_FALSE(hint->Enabled());
    EXPECT_EQ(label->FontFamily(), "Comfortaa");
    EXPECT_EQ(label->FontSize(), 24);
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(label->HorizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->OutlineColor(), glm::vec4(0, 0, 0, 128.0f / 255.0f));
    EXPECT_TRUE(label->Outline());
    // With rich text off, the angle brackets stay as ordinary characters.
    EXPECT_EQ(hint->GetText(), "Your <name>");
    EXPECT_FALSE(hint->RichText());
    EXPECT_TRUE(hint->BestFit());
    EXPECT_EQ(hint->MaxSize(), 30);
}
