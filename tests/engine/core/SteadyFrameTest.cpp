// Counts heap allocations made while the frame loop runs a scene that has settled, with the counting operator new
// that this test binary shares with the benches.

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "support/AllocationCount.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class Busy : public Component
{
public:
    Signal<int> changed;
    int ticks = 0;
    Routine Pulse()
    {
        for (;;)
        {
            co_await NextFrame();
            co_await WaitSeconds(0.1f);
            co_await EndOfFrame();
        }
    }
    void OnChanged(int value) { ticks += value; }

protected:
    void Start() override
    {
        changed.Add(this, &Busy::OnChanged);
        StartRoutine(Pulse());
    }
    void Update() override
    {
        GetTransform().Translate({0.0f, Time::DeltaTime(), 0.0f});
        changed.Raise(1);
    }
    void LateUpdate() override { GetNode().SetActive(true); }
};

using SteadyFrame = WorldFixture;

TEST_F(SteadyFrame, ASettledSceneStepsWithoutAllocating)
{
    if (!CountsAllocations())
        GTEST_SKIP() << "the sanitizer's allocator is not counted";
    for (int i = 0; i < 20; ++i)
    {
        Node* parent = Node::Create("parent");
        Node::Create("child", parent)->AddComponent<Busy>();
        parent->AddComponent<Busy>();
    }
    int systemRuns = 0;
    GetWorld().AddSystem(FramePhase::Animate, [&] { ++systemRuns; });
    Step(10); // starts, first growth of the reused lists

    const std::uint64_t before = AllocationCount();
    Step(60);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(systemRuns, 70);
    // A new node allocates: the counter sees it in this build.
    const std::uint64_t settled = AllocationCount();
    Node::Create("late");
    EXPECT_GT(AllocationCount(), settled);
}

} // namespace
