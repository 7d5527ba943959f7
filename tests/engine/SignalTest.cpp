#include "engine/core/Signal.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct Listener
{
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
    signal.Raise(1);
    EXPECT_EQ(log, "axb");
    log.clear();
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
    signal.Remove(&a, &Listener::OnRaise);
    signal.Raise(0);
    EXPECT_EQ(log, "ab");
}

} // namespace
