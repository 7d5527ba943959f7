/*
 * Launches the pooled reward effect and advances it by hand, watching icon states, the amount text
 * and the return to the pool. SetUp takes one instance from the prefab manager; m_Info is the
 * handle that tells whether it is still handed out, and m_Flight points at the component inside
 * it. A finished effect has gone back to its pool, so another launch begins with a new request.
 */
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "player/profile/ResourceType.h"
#include "ui/adventure/GUIFlyingResources.h"
#include "ui/framework/ContentFixture.h"

#include <gtest/gtest.h>
#include <vector>

// The reward fly-in from the game's pooled template, stepped by hand at the game's fixed frame.

using namespace RUI;
using Status = GUIFlyingResources::ChildStatus;

namespace
{

constexpr float FRAME = 1.0f / 30.0f;

class FlyingResources : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        m_Info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIFlyingResources>>(
            PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::FlyingResources,
                                                   &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIFlyingResources>,
                                                   nullptr, this, m_Canvas));
        // Every test dereferences the component at once, so a failed cast or an empty handle stops
        // here.
        ASSERT_TRUE(m_Info && m_Info->m_Component);
        m_Flight = m_Info->m_Component;
    }
    void TearDown() override
    {
        // The handle is released before the base fixture tears down, as the instance was placed on
        // that fixture's canvas.
        m_Info.reset();
        ContentFixture::TearDown();
    }

    std::shared_ptr<PrefabManagerUI::PrefabInfoUIWithComponent<GUIFlyingResources>> m_Info;
    GUIFlyingResources* m_Flight = nullptr;
};

// 250 Gems: six icons leave 0.2 s apart, "+250" in the gems colour, a spark on each landing, and the effect goes
// back to its pool once the last one has landed.
TEST_F(FlyingResources, SixIconsLeaveInTurnAndTheEffectReturnsWhenAllHaveLanded)
{
    m_Flight->Launch({300.0f, -200.0f}, ResourceType::Gems, 250);
    EXPECT_EQ(m_Flight->Count(), GUIFlyingResources::MaxCount);
    EXPECT_EQ(m_Flight->AmountText()->GetText(), "+250");
    EXPECT_EQ(m_Flight->AmountText()->OutlineColor(), m_Flight->m_GemsColor);
    // Minus one marks an icon that hasn't left yet, so only its first change from Waiting is
    // recorded.
    std::vector<float> starts(GUIFlyingResources::MaxCount, -1.0f);
    int sparks = 0;
    float time = 0.0f;
    // The limit of 600 frames is 20 seconds; an effect that never ends fails the assertion after
    // the loop instead of hanging the run.
    for (int frame = 0; frame < 30 * 20 && m_Flight->IsAnimating(); ++frame)
    {
        m_Flight->Advance(FRAME);
        time += FRAME;
        for (int i = 0; i < GUIFlyingResources::MaxCount; ++i)
            if (starts[i] < 0.0f && m_Flight->GetChild(i).m_Status != Status::Waiting)
                starts[i] = time;
        // Adds one for each frame that ends with the spark active, so the upper bound also fails
        // if the spark stays lit.
        sparks += m_Flight->Spark()->GetNode().ActiveSelf() ? 1 : 0;
    }
    ASSERT_FALSE(m_Flight->IsAnimating());
    // Times are noted after a frame has run, hence the added frame. Icon 3 is expected at 0.6 +
    // 0.033 s, give or take one frame, with a little extra for float error summed over many steps.
    for (int i = 0; i < GUIFlyingResources::MaxCount; ++i)
        EXPECT_NEAR(starts[i], 0.2f * static_cast<float>(i) + FRAME, FRAME + 1e-4f) << i;
    EXPECT_GE(sparks, 1);
    EXPECT_LE(sparks, GUIFlyingResources::MaxCount);
    for (int i = 0; i < GUIFlyingResources::MaxCount; ++i)
        EXPECT_EQ(m_Flight->GetChild(i).m_Status, Status::Hidden) << i;
    EXPECT_FALSE(m_Flight->AmountText()->GetNode().ActiveSelf());
    EXPECT_FALSE(m_Info->IsHandedOut());
}

// Fewer than six: one icon per unit, the rest stay hidden; nothing to fly shows the text and returns at once.
TEST_F(FlyingResources, SmallAndEmptyCounts)
{
    m_Flight->Launch({0.0f, 120.0f}, ResourceType::CommonScroll, 3);
    EXPECT_EQ(m_Flight->Count(), 3);
    // Icons count from 0, so with three in flight index 3 is the first unused one.
    EXPECT_EQ(m_Flight->GetChild(3).m_Status, Status::Hidden);
    EXPECT_EQ(m_Flight->AmountText()->GetText(), "+3");
    EXPECT_EQ(m_Flight->AmountText()->OutlineColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    for (int frame = 0; frame < 30 * 10 && m_Flight->IsAnimating(); ++frame)
        m_Flight->Advance(FRAME);
    EXPECT_FALSE(m_Flight->IsAnimating());

    // The pool may hand out a different instance this time, so both the handle and the component
    // pointer are replaced.
    m_Info = std::dynamic_pointer_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIFlyingResources>>(
        PrefabManagerUI::GetInstantiatedPrefab(PrefabManagerUI::GUIPrefabs::FlyingResources,
                                               &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIFlyingResources>,
                                               nullptr, this, m_Canvas));
    m_Flight = m_Info->m_Component;
    m_Flight->Launch({0.0f, 120.0f}, ResourceType::Magic, 0);
    EXPECT_EQ(m_Flight->AmountText()->GetText(), "+0");
    EXPECT_TRUE(m_Flight->AmountText()->GetNode().ActiveSelf());
    // With no icons to wait for, a single frame is enough to finish.
    m_Flight->Advance(FRAME);
    EXPECT_FALSE(m_Flight->IsAnimating());
    EXPECT_FALSE(m_Info->IsHandedOut());
}

} // namespace
