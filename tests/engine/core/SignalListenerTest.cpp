#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A scene listener that can destroy other listeners, or itself, while the signal is raised.
class Listener : public Component
{
public:
    std::string* log = nullptr;
    char id = '?';
    Listener* victim = nullptr;
    Signal<int>* nested = nullptr;

    void OnRaise(int depth)
    {
        log->push_back(id);
        if (victim)
            Node::Destroy(victim);
        if (nested && depth == 0)
            nested->Raise(1);
    }
};

class SignalListeners : public WorldFixture
{
protected:
    Listener* Make(char id)
    {
        auto* l = Node::Create(std::string(1, id))->AddComponent<Listener>();
        l->log = &log;
        l->id = id;
        return l;
    }
    std::string log;
    Signal<int> signal;
};

TEST_F(SignalListeners, DestroyedListenersAreNeverCalledEvenWithinTheRaise)
{
    Listener* a = Make('a');
    Listener* b = Make('b');
    Listener* c = Make('c');
    a->victim = c; // destroys a later listener before its turn
    b->victim = b; // destroys itself while called
    signal.Add(a, &Listener::OnRaise);
    signal.Add(b, &Listener::OnRaise);
    signal.Add(c, &Listener::OnRaise);
    signal.Raise(0);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(signal.Count(), 1);
    Step(); // frees them
    log.clear();
    a->victim = nullptr;
    signal.Raise(0);
    EXPECT_EQ(log, "a");
}

TEST_F(SignalListeners, ALambdaOwnedByADestroyedObjectIsNotCalled)
{
    Listener* a = Make('a');
    signal.Add(a, [a](int) { a->log->push_back('x'); });
    signal.Raise(0);
    Node::Destroy(a);
    signal.Raise(0);
    Step(); // the listener's memory is gone now
    signal.Raise(0);
    EXPECT_EQ(log, "x");
    EXPECT_TRUE(signal.Empty());
}

TEST_F(SignalListeners, RaisesNestAndRemovalInsideOnlyAffectsLaterRaises)
{
    Listener* a = Make('a');
    Listener* b = Make('b');
    a->nested = &signal;
    signal.Add(a, &Listener::OnRaise);
    signal.Add(nullptr, [&](int depth) { log += depth == 1 ? "1" : "0"; });
    signal.Add(b, &Listener::OnRaise);
    signal.Add(nullptr,
               [&](int depth)
               {
                   if (depth == 1)
                       signal.Remove(b, &Listener::OnRaise);
               });
    signal.Raise(0);
    // Outer: a, then the inner raise (a 1 b), then the outer goes on: 0 and b, removed after the outer began.
    EXPECT_EQ(log, "aa1b0b");
    log.clear();
    a->nested = nullptr;
    signal.Raise(0);
    EXPECT_EQ(log, "a0");
}

} // namespace
