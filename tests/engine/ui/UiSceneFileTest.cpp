#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A window's own code: what its close button is bound to.
struct UiTestWindowLogic : Component
{
    int closes = 0;
    void VisitFields(FieldVisitor& v) override
    {
        v.Method("OnClickClose", [this] { ++closes; });
    }
    const char* TypeName() const override { return "UiTestWindowLogic"; }
};
ORV_REGISTER_COMPONENT(UiTestWindowLogic);

std::filesystem::path Fixtures()
{
    const char* source = std::getenv("ORV_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/engine/fixtures";
}

using UiSceneFile = UiFixture;

TEST_F(UiSceneFile, AWindowFileWiresItsControlsLayoutAndScrolling)
{
    SceneLoader loader(Fixtures());
    loader.Check("ui/Window.xml");
    Node* window = loader.Instantiate("ui/Window.xml");
    ASSERT_TRUE(window);
    Step();
    // The scaler fits 500 units across the 1500 pixel screen.
    EXPECT_EQ(window->GetComponent<RectTransform>()->Size(), glm::vec2(500, 300));

    // The close button, 60 x 40 units (180 x 120 pixels), sits in the upper right corner and calls the window's
    // bound method.
    Click({750.0f - 90.0f, 450.0f - 60.0f});
    EXPECT_EQ(window->GetComponent<UiTestWindowLogic>()->closes, 1);

    // The tabs start with the first on, share a group, and the row places them side by side.
    auto* first = window->Find("Tabs/First")->GetComponent<Toggle>();
    auto* second = window->Find("Tabs/Second")->GetComponent<Toggle>();
    EXPECT_TRUE(first->IsOn());
    EXPECT_TRUE(first->Checkmark()->Enabled());
    EXPECT_FALSE(second->Checkmark()->Enabled());
    second->SetIsOn(true);
    EXPECT_FALSE(first->IsOn());
    EXPECT_EQ(window->Find("Tabs")->GetComponent<ToggleGroup>()->ActiveToggles(), std::vector<Toggle*>{second});

    // The list's content fits its three rows and scrolls down to the last one.
    auto* content = window->Find("List/Content")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(content->Size().y, 310.0f);
    auto* scroll = window->Find("List")->GetComponent<ScrollRect>();
    scroll->SetNormalizedPosition(1, 0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 110.0f);
}

} // namespace
