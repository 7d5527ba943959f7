// The frame loop without drawing: hooks and routines of a scene the size of a busy battle screen.

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Engine;

class Spinner : public Component
{
public:
    float angle = 0.0f;

protected:
    void Update() override
    {
        angle += Time::DeltaTime();
        GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
};

class Blinker : public Component
{
public:
    int blinks = 0;
    Routine Blink()
    {
        for (;;)
        {
            ++blinks;
            co_await WaitSeconds(0.1f);
        }
    }

protected:
    void Start() override { StartRoutine(Blink()); }
};

/// nodes in groups of ten under one parent, every one spinning, every tenth blinking with a routine.
void BuildScene(int nodes)
{
    World::Reset();
    Time::Reset();
    Node* group = nullptr;
    for (int i = 0; i < nodes; ++i)
    {
        if (i % 10 == 0)
            group = Node::Create("group");
        Node* node = Node::Create("item", group);
        node->AddComponent<Spinner>();
        if (i % 10 == 0)
            node->AddComponent<Blinker>();
    }
    World::Get().Step(); // starts
}

void BM_StepScene(benchmark::State& state)
{
    BuildScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        World::Get().Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    World::Reset();
}
BENCHMARK(BM_StepScene)->Arg(100)->Arg(1000)->Arg(5000);

void BM_ActivateSubtree(benchmark::State& state)
{
    BuildScene(static_cast<int>(state.range(0)));
    Node* root = Node::Create("root");
    for (Node* group : World::Get().ActiveScene().Roots())
        if (group != root)
            group->SetParent(root);
    for (auto _ : state)
    {
        root->SetActive(false);
        root->SetActive(true);
    }
    World::Reset();
}
BENCHMARK(BM_ActivateSubtree)->Arg(1000);

} // namespace
