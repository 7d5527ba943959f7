// Counts heap allocations made while the frame loop runs a scene that has settled. Replacing the global operator
// new applies to the whole test binary; it only counts while a test asks it to. The address sanitizer keeps its own
// operator new, so there the count is skipped.

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "support/WorldFixture.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace
{
std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};
} // namespace

#ifndef __SANITIZE_ADDRESS__
namespace
{
void* Allocate(std::size_t size)
{
    if (g_Counting.load(std::memory_order_relaxed))
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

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

// The sanitizer's allocator bypasses the counting operator new, so the count means nothing there.
#ifndef __SANITIZE_ADDRESS__
TEST_F(SteadyFrame, ASettledSceneStepsWithoutAllocating)
{
    for (int i = 0; i < 20; ++i)
    {
        Node* parent = Node::Create("parent");
        Node::Create("child", parent)->AddComponent<Busy>();
        parent->AddComponent<Busy>();
    }
    int systemRuns = 0;
    GetWorld().AddSystem(FramePhase::Animate, [&] { ++systemRuns; });
    Step(10); // starts, first growth of the reused lists

    g_Allocations = 0;
    g_Counting = true;
    Step(60);
    g_Counting = false;
    EXPECT_EQ(g_Allocations.load(), 0);
    EXPECT_EQ(systemRuns, 70);
}
#endif

} // namespace
