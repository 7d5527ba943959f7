#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectMask.h"
#include "support/UiFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Keeps what a canvas submits instead of drawing it.
class RecordingRenderer final : public Renderer2D
{
public:
    struct Batch
    {
        DrawState2D state;
        std::vector<Vertex2D> vertices;
    };
    std::vector<Batch> batches;

    void Submit(const DrawState2D& state, std::span<const Vertex2D> vertices, std::span<const std::uint32_t>) override
    {
        batches.push_back({state, {vertices.begin(), vertices.end()}});
    }
    void Flush() override {}
    const glm::mat4& ViewProjection() const override { return m_Projection; }
    glm::ivec2 TargetSize() const override { return {1500, 900}; }

private:
    glm::mat4 m_Projection = glm::ortho(0.0f, 1500.0f, 0.0f, 900.0f, -1.0f, 1.0f);
};

class CanvasDraw : public UiFixture
{
protected:
    /// The colours' red channel of each submitted graphic, in drawing order: which graphic came when.
    std::vector<int> Order()
    {
        RecordingRenderer renderer;
        m_Painter.DrawScreenSpace(renderer);
        m_Last = renderer.batches;
        std::vector<int> reds;
        for (const auto& batch : renderer.batches)
            reds.push_back(batch.vertices.front().color.r);
        return reds;
    }
    Node* Tagged(Node* parent, int red, glm::vec2 position = {0, 0}, glm::vec2 size = {100, 100})
    {
        Node* node = MakeImage("image", parent, position, size);
        node->GetComponent<UiImage>()->SetColor({red / 255.0f, 1, 1, 1});
        return node;
    }

    CanvasPainter m_Painter;
    std::vector<RecordingRenderer::Batch> m_Last;
};

TEST_F(CanvasDraw, HierarchyOrderWithinACanvasAndSortOrderAcrossThem)
{
    Node* back = Tagged(m_Canvas, 1);
    Tagged(back, 2);
    Tagged(m_Canvas, 3);
    Node* high = MakeCanvas("high", 10);
    Tagged(high, 9);
    Node* low = MakeCanvas("low", -10);
    Tagged(low, 0);
    // A nested canvas with its own sort order leaves its parent's order; one without stays in place.
    Node* nested = MakeRect("nested", back, {0, 0}, {10, 10});
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    nested->GetComponent<Canvas>()->SetSortOrder(5);
    Tagged(nested, 5);
    Node* inPlace = MakeRect("inPlace", m_Canvas, {0, 0}, {10, 10});
    inPlace->AddComponent<Canvas>();
    Tagged(inPlace, 4);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));

    // Switched off, a canvas hides its subtree, nested canvases included.
    back->GetComponent<UiImage>()->SetEnabled(false);
    m_Canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<int>{0, 9}));
    m_Canvas->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(Order(), (std::vector<int>{0, 2, 3, 4, 5, 9}));
}

TEST_F(CanvasDraw, GroupsFadeAndMasksClip)
{
    Node* panel = MakeRect("panel", m_Canvas, {0, 0}, {200, 100});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* inner = MakeRect("inner", panel, {0, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner->AddComponent<RectMask>();
    Tagged(inner, 7, {0, 0}, {400, 400});
    Order();
    ASSERT_EQ(m_Last.size(), 1u);
    EXPECT_EQ(m_Last[0].vertices[0].color.a, 64); // a quarter
    ASSERT_TRUE(m_Last[0].state.scissor);
    EXPECT_EQ(*m_Last[0].state.scissor, glm::ivec4(700, 400, 100, 100));

    panel->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(Order().empty()); // nothing to see is not submitted
}

TEST_F(CanvasDraw, NineSliceKeepsCornersAndFillCutsFromItsOrigin)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {64, 64};
    sprite->border = {16, 16, 16, 16};
    sprite->uv = {0.0f, 0.0f, 0.5f, 0.5f};
    Node* panel = MakeImage("panel", m_Canvas, {0, 0}, {300, 100});
    auto* image = panel->GetComponent<UiImage>();
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    image->SetGreyscale(true);
    Order();
    ASSERT_EQ(m_Last.size(), 1u);
    const auto& v = m_Last[0].vertices;
    ASSERT_EQ(v.size(), 36u);
    EXPECT_TRUE(m_Last[0].state.greyscale);
    // The lower left corner piece: 16 pixels square at the panel's corner, an eighth of the sprite's uv.
    EXPECT_EQ(glm::vec2(v[0].position), glm::vec2(600, 400));
    EXPECT_EQ(glm::vec2(v[2].position), glm::vec2(616, 416));
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.125f);
    // The centre stretches: from 16 in to 16 before the far edge.
    EXPECT_EQ(glm::vec2(v[16].position), glm::vec2(616, 416));
    EXPECT_EQ(glm::vec2(v[18].position), glm::vec2(884, 484));

    image->SetType(ImageType::Filled);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    Order();
    ASSERT_EQ(m_Last[0].vertices.size(), 4u);
    EXPECT_EQ(glm::vec2(m_Last[0].vertices[0].position), glm::vec2(825, 400));
    EXPECT_FLOAT_EQ(m_Last[0].vertices[0].uv.x, 0.375f);

    image->SetType(ImageType::Simple);
    image->SetNativeSize();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->Size(), glm::vec2(64, 64));
    // A new pivot moves the picture about the node's origin, though its size stays.
    panel->GetComponent<RectTransform>()->SetPivot({0, 0});
    Order();
    EXPECT_EQ(glm::vec2(m_Last[0].vertices[0].position), glm::vec2(750, 450));
}

} // namespace
