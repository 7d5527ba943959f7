/*
 * Parses small JSON indexes against a blank 128 x 64 page and checks the sprites or the error text
 * that come out. Accepted atlases go through SpriteRegistry, which is shared static state, so the
 * fixture clears it after each test to keep one test's sprites from showing up in the next.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// The pivot and the border are optional: each entry leaves one of them out.
constexpr const char* INDEX = R"({
  "sprites": {
    "panel": {"x": 0, "y": 0, "w": 64, "h": 32, "border": [12, 8, 12, 16]},
    "icons/gem": {"x": 64, "y": 32, "w": 32, "h": 32, "pivot": [0.5, 0]}
  }
})";

class SpriteAtlasTest : public ::testing::Test
{
protected:
    void TearDown() override { SpriteRegistry::Clear(); }
    std::shared_ptr<Texture> m_Page = Texture::Create(128, 64);
};

TEST_F(SpriteAtlasTest, RectanglesCountFromTheTopLeftAndBecomeUvFromTheBottom)
{
    std::string error;
    auto atlas = SpriteAtlas::Parse("ui", m_Page, INDEX, error);
    ASSERT_TRUE(atlas) << error;
    // Names keep the order of the index; sorting would put "icons/gem" first.
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"panel", "icons/gem"}));
    SpriteRegistry::Add(atlas);

    // Lookups need the atlas name, a slash and the sprite name, which may itself contain slashes.
    auto panel = SpriteRegistry::Find("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->uv, glm::vec4(0.0f, 0.5f, 0.5f, 1.0f)); // the top left quarter of the page
    EXPECT_EQ(panel->size, glm::vec2(64, 32));
    EXPECT_EQ(panel->border, glm::vec4(12, 8, 12, 16));
    EXPECT_EQ(panel->texture, m_Page);

    auto gem = SpriteRegistry::Find("ui/icons/gem");
    ASSERT_TRUE(gem);
    // u runs from 64 / 128 to 96 / 128. v is flipped: the sprite ends at row 64 of 64, so its
    // bottom is 0, and starts at row 32, so its top is 0.5.
    EXPECT_EQ(gem->uv, glm::vec4(0.5f, 0.0f, 0.75f, 0.5f));
    EXPECT_EQ(gem->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_FALSE(SpriteRegistry::Find("ui/missing"));
    EXPECT_FALSE(SpriteRegistry::Find("other/panel"));
    EXPECT_FALSE(SpriteRegistry::Find("panel"));
}

TEST_F(SpriteAtlasTest, ABadIndexIsRefusedWholeWithTheEntryNamed)
{
    struct Case
    {
        const char* index;
        const char* mentions;
    };
    // Entry b ends at 120 + 16 = 136 on a page 128 wide, and the valid "ok" before it does not
    // save the atlas. Entry c has side borders of 10 + 10 = 20 in a width of 16; d gives two
    // border numbers where four belong.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"sprites": {"a": {"x": 0, "y": 0, "w": 16}}})", "sprite a: \"h\" is missing"},
        {R"({"sprites": {"ok": {"x": 0, "y": 0, "w": 8, "h": 8}, "b": {"x": 120, "y": 0, "w": 16, "h": 16}}})",
         "sprite b: the rectangle"},
        {R"({"sprites": {"c": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [10, 0, 10, 0]}}})",
         "sprite c: the border is wider"},
        {R"({"sprites": {"d": {"x": 0, "y": 0, "w": 16, "h": 16, "border": [1, 2]}}})", "sprite d: \"border\""},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(SpriteAtlas::Parse("ui", m_Page, c.index, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("atlas ui"), std::string::npos) << error;
    }
}

} // namespace
