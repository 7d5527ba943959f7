/*
 * Exercises Node::Instantiate(Node&), which copies a live node tree, on a small tree loaded from
 * clone.xml and then changed at run time. SetUp builds an outer node with a Walker, loads the
 * original beside it and gives it a new value, an extra reference and a listener, so a test can
 * tell a copy of the present state from a fresh load of the file. The tests then compare copy and
 * original by pointer, by value and by the order of entries in the shared HookLog. SetUp empties
 * that log last, so a test sees just the hooks that it causes itself.
 */
#include "SceneTestComponents.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Engine;
using namespace SceneTest;

namespace
{

class CloneTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        HookLog().clear();
        // With ORV_SOURCE_DIR unset the path is relative, so the test must then run from the
        // source root.
        const char* source = std::getenv("ORV_SOURCE_DIR");
        SceneLoader loader(std::filesystem::path(source ? source : ".") / "tests/engine/fixtures/scene");
        m_Outer = Node::Create("Outer");
        m_OuterWalker = m_Outer->AddComponent<Walker>();
        m_Original = loader.Instantiate("clone.xml");
        m_Child = m_Original->Find("Child");
        m_Linker = m_Original->GetComponent<Linker>();
        // Run-time changes that the copy must see: a field value, an outer reference, a listener.
        m_Child->GetComponent<Walker>()->m_Speed = 7.0f;
        // Lands behind the two slots from the file and so becomes m_Slots[2]. Its Walker sits on
        // m_Outer, outside the tree that is copied.
        m_Linker->m_Slots.push_back(Handle<Walker>(m_OuterWalker));
        // A copy that took this listener along would raise the same m_Heard, which is how the
        // binding test would notice it.
        m_Linker->m_Changed.Add(this, [this] { ++m_Heard; });
        HookLog().clear();
    }

    // Plain pointers that the fixture does not delete. Outer and Original are separate trees until
    // a test copies one under the other.
    Node* m_Outer = nullptr;
    Walker* m_OuterWalker = nullptr;
    Node* m_Original = nullptr;
    Node* m_Child = nullptr;
    Linker* m_Linker = nullptr;
    int m_Heard = 0;
};

// A reference is remapped when its target lies inside the copied tree and kept when it lies
// outside. The slots cover three cases: inner Walker, empty handle, outer Walker.
TEST_F(CloneTest, CopiesCurrentValuesAndRemapsInnerReferencesOnly)
{
    Node* copy = Node::Instantiate(*m_Original, m_Outer);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, m_Original);
    EXPECT_EQ(copy->Parent(), m_Outer);
    Node* copyChild = copy->Find("Child");
    ASSERT_NE(copyChild, nullptr);
    ASSERT_NE(copyChild, m_Child);
    auto* copyWalker = copyChild->GetComponent<Walker>();
    EXPECT_FLOAT_EQ(copyWalker->m_Speed, 7.0f);
    // The speed noted at wake is already 7, so the fields were filled before the wake hook ran.
    EXPECT_FLOAT_EQ(copyWalker->m_SpeedAtWake, 7.0f);
    EXPECT_EQ(copyWalker->m_LoadedCalls, 1);
    EXPECT_EQ(copyWalker->m_Tags, std::vector<std::string>{"x"});
    EXPECT_FALSE(copy->Find("Sleeping")->ActiveSelf());

    auto* linker = copy->GetComponent<Linker>();
    EXPECT_EQ(linker->m_Target.Get(), copyChild);
    EXPECT_EQ(linker->m_Walker.Get(), copyWalker);
    // An assertion, since indexing a shorter vector below would be undefined.
    ASSERT_EQ(linker->m_Slots.size(), 3u);
    EXPECT_EQ(linker->m_Slots[0].Get(), copyWalker);
    EXPECT_FALSE(linker->m_Slots[1]);
    EXPECT_EQ(linker->m_Slots[2].Get(), m_OuterWalker); // outside the copied subtree: kept

    // The original is untouched.
    EXPECT_EQ(m_Linker->m_Target.Get(), m_Child);
    // Catches a remap that wrote the copy's Walker into the original's handle.
    EXPECT_EQ(m_Original->Find("Child")->GetComponent<Walker>(), m_Linker->m_Walker.Get());
}

TEST_F(CloneTest, BindingsCallTheCopiedTargetAndListenersStayBehind)
{
    Node* copy = Node::Instantiate(*m_Original);
    auto* linker = copy->GetComponent<Linker>();
    linker->m_OnClick.Invoke();
    EXPECT_EQ(copy->Find("Child")->GetComponent<Clicker>()->m_Plays, 1);
    EXPECT_EQ(m_Child->GetComponent<Clicker>()->m_Plays, 0);

    EXPECT_TRUE(linker->m_Changed.Empty());
    linker->m_Changed.Raise();
    EXPECT_EQ(m_Heard, 0);
    // Without this raise, the zero above could also come from a listener lost on both sides.
    m_Linker->m_Changed.Raise();
    EXPECT_EQ(m_Heard, 1);
}

TEST_F(CloneTest, CopyWakesEntirelyBeforeAnyStart)
{
    Node::Instantiate(*m_Original);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"wake:Original", "wake:Child"})); // Sleeping waits
    Step();
    // The original has not been stepped either, so its start hooks may land in this log too; a
    // lower bound allows for them.
    ASSERT_GE(HookLog().size(), 4u);
    for (std::size_t i = 2; i < HookLog().size(); ++i)
        EXPECT_TRUE(HookLog()[i].starts_with("start:")) << HookLog()[i];
}

TEST_F(CloneTest, KeepsWorldPlacementWhenAsked)
{
    m_Original->GetTransform().SetLocalPosition({1, 2, 3});
    m_Outer->GetTransform().SetLocalPosition({10, 0, 0});
    m_Outer->GetTransform().SetLocalScale({2, 2, 2});
    // Kept in place, the copy stays at x = 1 with scale 1 although Outer stands at 10 with scale
    // 2. The other copy reuses the local position, which gives x = 10 + 2 * 1 = 12.
    Node* kept = Node::Instantiate(*m_Original, m_Outer, true);
    Node* local = Node::Instantiate(*m_Original, m_Outer, false);
    const glm::vec3 world = kept->GetTransform().Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.z, 3.0f, 1e-4f);
    EXPECT_NEAR(kept->GetTransform().LossyScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(local->GetTransform().Position().x, 12.0f, 1e-4f);
}

TEST_F(CloneTest, RefusesUnregisteredComponentsBeforeBuildingAnything)
{
    m_Child->AddComponent<Unregistered>();
    // A copy begun and then given up at the Unregistered component would show as one child more.
    const int before = m_Outer->ChildCount();
    EXPECT_THROW(Node::Instantiate(*m_Original, m_Outer), std::logic_error);
    EXPECT_EQ(m_Outer->ChildCount(), before);
}

TEST_F(CloneTest, CopiesUnderItsOwnOriginalOnce)
{
    // Source and parent are one node, so its child list grows during the copy. A walk along the
    // live list would meet the new copy and copy it again.
    Node* copy = Node::Instantiate(*m_Child, m_Child);
    EXPECT_EQ(copy->Parent(), m_Child);
    EXPECT_EQ(copy->ChildCount(), 0);
    EXPECT_EQ(m_Child->ChildCount(), 1);
}

} // namespace
