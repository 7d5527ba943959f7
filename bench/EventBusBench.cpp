/*
 * Times an event raised to zero, one or eight listeners, and a pooled object taken and given back.
 * Each listener adds to its own total, which is kept observable so the work is not optimised away.
 * The pool bench returns its object before taking the next, so it holds one at a time.
 */
#include "foundation/assets/ReusableClass.h"
#include "foundation/events/VeskNetEventsManager.h"

#include <benchmark/benchmark.h>

namespace
{

struct Counter
{
    long long total = 0;
    void OnResources(ResourceType, PlayerInfo*, int delta) { total += delta; }
};

// A raise nobody hears happens on every hit and every resource change.
void BM_BusRaise(benchmark::State& state)
{
    VeskNet::VeskNetEventsManager bus;
    // Sized once, before the binding: growing the vector later would move the counters whose
    // addresses the bus was given.
    std::vector<Counter> listeners(static_cast<size_t>(state.range(0)));
    for (Counter& counter : listeners)
        bus.AddResourcesChangedListener(&counter, &Counter::OnResources);
    for (auto _ : state)
        bus.ResourcesChanged(static_cast<ResourceType>(0), nullptr, 1);
    benchmark::DoNotOptimize(listeners.data());
}
BENCHMARK(BM_BusRaise)->Arg(0)->Arg(1)->Arg(8);

struct PooledBuff : ReusableClass
{
    int steps = 0;
};

void BM_PlainPoolTakeAndReturn(benchmark::State& state)
{
    for (auto _ : state)
    {
        PooledBuff* buff = GetReusableClass<PooledBuff>();
        benchmark::DoNotOptimize(buff->steps);
        buff->ReturnClass();
    }
}
BENCHMARK(BM_PlainPoolTakeAndReturn);

} // namespace
