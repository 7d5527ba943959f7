#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectMask.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A 200 x 200 vertical view over a 200 x 1000 content anchored at its top.
class ScrollView : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Node* view = MakeImage("view", m_Canvas, {0, 0}, {200, 200});
        view->AddComponent<RectMask>();
        m_Content = MakeRect("content", view, {0, 0}, {0, 1000})->GetComponent<RectTransform>();
        m_Content->SetAnchors({0, 1}, {1, 1});
        m_Content->SetPivot({0.5f, 1.0f});
        m_Content->SetAnchoredPosition({0, 0});
        m_Scroll = view->AddComponent<ScrollRect>();
        m_Scroll->SetContent(m_Content);
        m_Scroll->SetDirections(false, true);
        m_Scroll->OnValueChanged.Add(nullptr, [this](glm::vec2) { ++m_Changes; });
    }
    float Y() const { return m_Content->AnchoredPosition().y; }

    RectTransform* m_Content = nullptr;
    ScrollRect* m_Scroll = nullptr;
    int m_Changes = 0;
};

TEST_F(ScrollView, NormalisedPositionRunsFromTopOneToBottomZero)
{
    EXPECT_FLOAT_EQ(m_Scroll->VerticalNormalizedPosition(), 1.0f);
    m_Scroll->SetNormalizedPosition(1, 0.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    EXPECT_NEAR(m_Scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    m_Scroll->SetNormalizedPosition(1, 0.25f);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_EQ(m_Changes, 2);
    // The content keeps its anchors; the horizontal axis, locked, never moves.
    EXPECT_EQ(m_Content->AnchorMin(), glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(m_Content->AnchoredPosition().x, 0.0f);
}

TEST_F(ScrollView, AFlickGlidesOnSlowsDownAndStopsAtTheEdge)
{
    MouseTo({0, -50});
    MouseDown();
    MouseDragTo({0, -50}, {0, 50}, 4); // 100 up in four frames
    MouseUp();
    const float released = Y();
    // The drag began 25 up, where it passed the threshold, and followed for 75; the release frame glides on.
    EXPECT_GT(released, 75.0f);
    const float speed = m_Scroll->Velocity().y;
    EXPECT_GT(speed, 200.0f);
    Step();
    const float firstGlide = Y() - released;
    EXPECT_GT(firstGlide, 0.0f);
    Step(10);
    EXPECT_LT(m_Scroll->Velocity().y, speed);
    Step(300);
    EXPECT_EQ(m_Scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_LE(Y(), 800.0f + 0.01f);

    // A press stops the glide at once.
    m_Scroll->SetVelocity({0, 500});
    MouseDown();
    EXPECT_EQ(m_Scroll->Velocity(), glm::vec2(0.0f));
    MouseUp();
}

TEST_F(ScrollView, PulledPastTheEdgeItGivesLessAndSpringsBack)
{
    MouseTo({0, 0});
    MouseDown();
    MouseDragTo({0, 0}, {0, -100}, 10); // pulling the top edge down
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -90.0f); // rubber: less than the pointer moved
    MouseUp();
    Step(30);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);

    m_Scroll->SetMovementType(MovementType::Clamped);
    MouseDown();
    MouseDragTo({0, 0}, {0, -100}, 10);
    MouseUp();
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
}

TEST_F(ScrollView, TheWheelScrollsByItsSensitivity)
{
    m_Scroll->SetMovementType(MovementType::Clamped);
    MouseTo({0, 0});
    Input::FeedWheel({0, -2}); // two steps toward the user: further down the list
    Step();
    EXPECT_FLOAT_EQ(Y(), 80.0f);
    Input::FeedWheel({0, 5});
    Step();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

} // namespace
