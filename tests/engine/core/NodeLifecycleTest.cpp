/*
 * Fixes the order and timing of component hooks as nodes are created, switched off, moved and
 * destroyed. HookRecorder components write to the fixture's journal, Step runs a frame, and Take
 * returns the entries as one line to compare. Destruction has two stages that many tests rely on:
 * the object counts as dead at once, while its disable and destroy hooks run at the end of the
 * next frame step.
 */
#include "HookRecorder.h"
#include "engine/core/Node.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class NodeLifecycle : public WorldFixture
{
protected:
    std::vector<std::string> log;

    // The recorder keeps a reference to the fixture's log, so all of them share one journal and
    // the order between components shows.
    HookRecorder* Add(Node* node, const std::string& name, int order = 0)
    {
        return node->AddComponent<HookRecorder>(log, name, order);
    }
    // Empties the journal as well, so each expectation covers just what happened since the last
    // call.
    std::string Take()
    {
        std::string line = Joined(log);
        log.clear();
        return line;
    }
};

TEST_F(NodeLifecycle, HooksRunInFrameOrderAndStartOnce)
{
    Node* node = Node::Create("a");
    HookRecorder* a = Add(node, "a");
    Add(node, "hub", -10);
    EXPECT_EQ(Take(), "a.awake a.enable hub.awake hub.enable");
    Step();
    // The order value -10 puts hub first in update and late update, yet the start hooks run in the
    // order the components were added.
    EXPECT_EQ(Take(), "a.start hub.start hub.update a.update hub.late a.late");
    Step();
    EXPECT_EQ(Take(), "hub.update a.update hub.late a.late");
    a->SetEnabled(false);
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), "a.disable a.enable hub.update a.update hub.late a.late");
    Node::Destroy(node);
    // The pointer can still be read here because the node is not freed before the frame's end.
    EXPECT_FALSE(node->IsAlive());
    EXPECT_EQ(Take(), "");
    Step();
    EXPECT_EQ(Take(), "a.disable hub.disable a.destroy hub.destroy");
}

TEST_F(NodeLifecycle, InactiveSubtreeWakesOnFirstActivationAndAllWakesPrecedeEnables)
{
    Node* root = Node::Create("root");
    root->SetActive(false);
    Node* child = Node::Create("child", root);
    // Adding to an inactive node logs nothing: awake waits for the first activation. The second
    // activation further down brings enables without another awake.
    Add(root, "r");
    Add(child, "c");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(Take(), "");
    root->SetActive(true);
    EXPECT_EQ(Take(), "r.awake c.awake r.enable c.enable");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Take(), "r.disable c.disable r.enable c.enable");
}

TEST_F(NodeLifecycle, ReparentingUnderAnInactiveParentDisablesAndBack)
{
    Node* parked = Node::Create("parked");
    parked->SetActive(false);
    Node* live = Node::Create("live");
    Node* item = Node::Create("item", live);
    Add(item, "i");
    Step();
    Take();
    item->SetParent(parked);
    // item's own flag stays on; it is the parent that makes it inactive. That is why moving it
    // back is enough to enable it again.
    EXPECT_FALSE(item->ActiveInHierarchy());
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(Take(), "i.disable");
    Step();
    EXPECT_EQ(Take(), "");
    item->SetParent(live);
    EXPECT_EQ(Take(), "i.enable");
    Step();
    EXPECT_EQ(Take(), "i.update i.late"); // started once, long ago
}

TEST_F(NodeLifecycle, StartWaitsForEnableAndComponentsAddedInUpdateStartNextFrame)
{
    Node* node = Node::Create("n");
    HookRecorder* a = Add(node, "a");
    // Disabled before its first frame, the component has been awake and enabled but not started;
    // start comes once it is enabled again.
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), "a.awake a.enable a.disable");
    a->onUpdate = [&] { Add(node, "late"); };
    a->SetEnabled(true);
    Step();
    // A component added during update wakes and is enabled on the spot, but has neither start nor
    // late update until the next frame.
    EXPECT_EQ(Take(), "a.enable a.start a.update late.awake late.enable a.late");
    // Cleared so that the next frame does not add yet another component.
    a->onUpdate = nullptr;
    Step();
    EXPECT_EQ(Take(), "late.start a.update late.update a.late late.late");
}

TEST_F(NodeLifecycle, DestructionDuringUpdate)
{
    struct Case
    {
        const char* name;
        int victim; // 0: self, 1: the sibling not yet updated, 2: the parent
        const char* expected;
    };
    // Each text is the beginning of the frame's journal. A destroyed component gets no late
    // update, and in the parent case b is not even updated, as it dies with the parent before its
    // turn.
    const Case cases[] = {
        {"self", 0, "a.update b.update b.late a.disable"},
        {"sibling", 1, "a.update a.late b.disable"},
        {"parent", 2, "a.update a.disable"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty world, so recorders from the previous case add nothing to
        // the journal.
        World::Reset();
        log.clear();
        Node* parent = Node::Create("parent");
        Node* first = Node::Create("first", parent);
        Node* second = Node::Create("second", parent);
        HookRecorder* a = Add(first, "a");
        Add(second, "b");
        Step();
        log.clear();
        Node* victims[] = {first, second, parent};
        // A handle reads as empty once its node is destroyed. In the sibling case a lives on and
        // updates again in the second Step, where the empty handle makes the callback return
        // early.
        Handle<Node> watched(victims[c.victim]);
        a->onUpdate = [&, watched]
        {
            Node* victim = watched.Get();
            if (!victim)
                return;
            Node::Destroy(victim);
            EXPECT_FALSE(victim->IsAlive());
            EXPECT_EQ(parent->Find(victim->Name()), nullptr);
        };
        Step();
        std::string line = Take();
        // Updates and late updates, then the destruction hooks at the end of the frame.
        EXPECT_EQ(line.substr(0, std::string(c.expected).size()), c.expected);
        EXPECT_FALSE(watched);
        Step();
        Take();
    }
}

TEST_F(NodeLifecycle, DestroyRunsDisableThenDestroyAndFreesAtTheEnd)
{
    Node* parent = Node::Create("p");
    Node* child = Node::Create("c", parent);
    Add(parent, "p");
    Add(child, "c");
    Step();
    Take();
    Handle<Node> handle(child);
    Node::Destroy(parent);
    // Destroying the parent kills the child at once too, though its hooks have yet to run.
    EXPECT_FALSE(handle);
    EXPECT_EQ(parent->GetComponent<HookRecorder>(), nullptr); // dead components are not found
    EXPECT_EQ(World::Get().ActiveScene().FindRoot("p"), nullptr);
    Step();
    EXPECT_EQ(Take(), "p.disable c.disable p.destroy c.destroy");
}

TEST_F(NodeLifecycle, WhatIsAddedToADestroyedNodeGoesWithItUnwoken)
{
    Node* doomed = Node::Create("doomed");
    Node::Destroy(doomed);
    Node* late = Node::Create("late", doomed);
    // The parent is already dead, so the new node and its component are dead from the start, and
    // no hook runs, not even disable or destroy.
    HookRecorder* c = Add(late, "c");
    EXPECT_FALSE(late->IsAlive());
    EXPECT_FALSE(c->IsAlive());
    late->SetParent(nullptr); // a dead node stays where it is
    EXPECT_FALSE(late->IsAlive());
    Step();
    EXPECT_EQ(Take(), "");
}

TEST_F(NodeLifecycle, DelayedDestroyWaitsScaledTime)
{
    Node* node = Node::Create("n");
    Handle<Node> handle(node);
    Node::Destroy(node, 0.5f);
    // 0.5 s is 15 steps. Checking after 14 and after 16 keeps the test clear of rounding at the
    // exact moment.
    Step(14);
    EXPECT_TRUE(handle);
    Step(2);
    EXPECT_FALSE(handle);
}

TEST_F(NodeLifecycle, DestroyingAComponentAloneKeepsTheNode)
{
    Node* node = Node::Create("n");
    HookRecorder* a = Add(node, "a");
    Add(node, "b");
    Step();
    Take();
    Node::Destroy(a);
    EXPECT_EQ(node->GetComponents<HookRecorder>().size(), 1u);
    Step();
    // a is out of the update already, and its two hooks close the frame.
    EXPECT_EQ(Take(), "b.update b.late a.disable a.destroy");
    EXPECT_TRUE(node->IsAlive());
}

TEST_F(NodeLifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn)
{
    LogCapture capture;
    Node* node = Node::Create("n");
    HookRecorder* bad = Add(node, "bad");
    Add(node, "good");
    bad->onUpdate = [] { throw std::runtime_error("broken"); };
    Step(2);
    EXPECT_EQ(World::Get().UncaughtCount(), 2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "broken"), 2);
    // The recorder writes its entry before it runs the callback, so bad.update appears although it
    // throws. The component stays in use: it gets its late update and throws again in the second
    // frame.
    EXPECT_NE(Take().find("bad.update good.update bad.late good.late bad.update good.update"), std::string::npos);
}

TEST_F(NodeLifecycle, QuitTakesEffectAtTheEndOfTheFrame)
{
    Node* node = Node::Create("n");
    HookRecorder* a = Add(node, "a");
    int quits = 0;
    World::Get().OnQuit.Add(nullptr, [&] { ++quits; });
    a->onUpdate = [&] { World::Get().Quit(); };
    // Quit was called earlier in the same frame, but the flag must not be visible until the frame
    // is over.
    a->onLateUpdate = [&] { EXPECT_FALSE(World::Get().IsQuitting()); };
    Step();
    EXPECT_TRUE(World::Get().IsQuitting());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Take(), "a.awake a.enable a.start a.update a.late");
}

TEST_F(NodeLifecycle, FindAndSiblingOrder)
{
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    Node* deep = Node::Create("deep", b);
    deep->SetActive(false);
    EXPECT_EQ(root->Find("b/deep"), deep);
    // Empty parts of a path are skipped, and inactive nodes such as deep are found.
    EXPECT_EQ(root->Find("b//deep/"), deep);
    EXPECT_EQ(root->Find("a/deep"), nullptr);
    EXPECT_EQ(root->FindInDescendants("deep"), deep);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    // A negative index is clamped to the first place.
    a->SetSiblingIndex(-5);
    EXPECT_EQ(root->Child(0), a);
    LogCapture capture;
    root->SetParent(deep); // into its own subtree
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

} // namespace
