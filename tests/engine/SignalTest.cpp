/*
 * Pins down how a signal behaves when its list changes during a raise, when entries are
 * duplicated, and when signals are copied, moved or destroyed. Listeners append a letter to a
 * string, so call order can be compared as text, and a global count of held entries exposes
 * leftovers.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct Listener
{
    // Not owned; the string must outlive every raise that reaches this listener.
    std::string* log;
    char id;
    void OnRaise(int) { log->push_back(id); }
};

TEST(Signal, RemovalDuringRaiseStillCallsOnceAndAdditionWaits)
{
    Engine::Signal<int> signal;
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'}, c{&log, 'c'};
    signal.Add(&a, &Listener::OnRaise);
    signal.Add(nullptr,
               [&](int)
               {
                   log.push_back('x');
                   signal.Remove(&b, &Listener::OnRaise);
                   signal.Add(&c, &Listener::OnRaise);
               });
    signal.Add(&b, &Listener::OnRaise);
    // The list starts as a, x, b. While x runs, b is removed and c added, yet this raise still
    // calls b and leaves c for the next.
    signal.Raise(1);
    EXPECT_EQ(log, "axb");
    log.clear();
    // Takes out the lambda, which was added with a null owner; otherwise the second raise would
    // log x and change the list again.
    signal.Remove(nullptr);
    signal.Raise(2);
    EXPECT_EQ(log, "ac");
}

TEST(Signal, RemoveTakesTheLastMatchOfDuplicates)
{
    Engine::Signal<int> signal;
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'};
    signal.Add(&a, &Listener::OnRaise);
    signal.Add(&b, &Listener::OnRaise);
    signal.Add(&a, &Listener::OnRaise);
    // From a, b, a the last a goes, giving "ab"; taking the first would give "ba".
    signal.Remove(&a, &Listener::OnRaise);
    signal.Raise(0);
    EXPECT_EQ(log, "ab");
}

TEST(Signal, EveryEntryHeldIsCountedUntilItIsSweptOrItsSignalGoes)
{
    // The count spans all signals, so the test measures against a starting value.
    const std::int64_t before = Engine::SignalEntriesHeld();
    const auto held = [before] { return Engine::SignalEntriesHeld() - before; };
    std::string log;
    Listener a{&log, 'a'};
    {
        Engine::Signal<int> signal;
        signal.Add(&a, &Listener::OnRaise);
        signal.Add(&log, [](int) {});
        signal.Add(&log, [](int) {});
        EXPECT_EQ(held(), 3);
        signal.Remove(&a, &Listener::OnRaise);
        EXPECT_EQ(held(), 2);

        // A removal during a raise is swept when the raise ends.
        signal.Add(nullptr, [&signal, &log](int) { signal.RemoveAll(&log); });
        // Three entries are held here; the lambda removes the two owned by log and itself remains.
        signal.Raise(1);
        EXPECT_EQ(held(), 1);

        Engine::Signal<int> copy = signal;
        EXPECT_EQ(held(), 2);
        // A move hands the entry over, so the total stays 2, while the copy above added one.
        Engine::Signal<int> moved = std::move(copy);
        EXPECT_EQ(held(), 2);
        // Assignment drops the one entry held by the target and copies one in: still 2.
        moved = signal;
        EXPECT_EQ(held(), 2);
        moved.Clear();
        EXPECT_EQ(held(), 1);
    }
    EXPECT_EQ(held(), 0);
}

} // namespace
