/*
 * Nodes are placed, turned, scaled and reparented, and their world and local values are compared
 * with results worked out by hand or with the inverse operation. The later tests feed in
 * degenerate input, such as zero directions, parallel axes and zero scale, where a plain division
 * or normalisation would give NaN. Vectors are compared per component within a tolerance, and
 * rotations in a way that ignores the quaternion's sign.
 */
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation, so the absolute dot product of two unit quaternions is 1 when
// they agree.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b)
{
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f);
}

using TransformTests = WorldFixture;

TEST_F(TransformTests, WorldAndLocalRoundTripThroughAMovedParent)
{
    Node* parent = Node::Create("parent");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    Node* child = Node::Create("child", parent);
    Transform& c = child->GetTransform();
    // Scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's 10 in x: (12, 0, 0).
    c.SetLocalPosition({0, 0, 1});

    // Turned a quarter about y, forward becomes right: local z lands on world +x, twice as far.
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), {1, 0, 0});
    ExpectNear(c.LossyScale(), {2, 2, 2});

    c.SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); the turn about y leaves it alone and the
    // scale of 2 halves it.
    ExpectNear(c.LocalPosition(), {0, 2, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({1, 2, 3})), {1, 2, 3});
    ExpectNear(c.InverseTransformDirection(c.TransformDirection({0, 0, 1})), {0, 0, 1});

    // Moving the parent moves the cached world values of the child.
    const unsigned version = c.Version();
    // The child itself is not touched, yet its version has to change, or whoever compares versions
    // would keep stale world values.
    p.SetLocalPosition({0, 0, 0});
    EXPECT_NE(c.Version(), version);
    ExpectNear(c.Position(), {0, 4, 0});
}

TEST_F(TransformTests, ReparentingKeepsWorldPlacementOrLocalValues)
{
    Node* a = Node::Create("a");
    a->GetTransform().SetLocalPosition({5, 0, 0});
    a->GetTransform().SetLocalEulerAngles({0, 0, 90});
    a->GetTransform().SetLocalScale({2, 1, 1});
    Node* b = Node::Create("b");
    b->GetTransform().SetLocalPosition({1, 1, 1});

    // Keeping the world placement rewrites the local values: the offset (-4, 1, 1) turned back by
    // 90 about z is (1, 4, 1), and the x scale of 2 makes it (0.5, 4, 1).
    b->SetParent(a, true);
    ExpectNear(b->GetTransform().Position(), {1, 1, 1});
    ExpectSameRotation(b->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));

    // Detaching and reattaching with false leaves the local values as they are, so the world
    // position follows from the parent's transform.
    b->SetParent(nullptr, false);
    b->SetParent(a, false);
    const glm::vec3 local = b->GetTransform().LocalPosition();
    ExpectNear(b->GetTransform().Position(), a->GetTransform().TransformPoint(local));
}

TEST_F(TransformTests, EulerAnglesReadBackInZeroTo360)
{
    struct Case
    {
        glm::vec3 set, expected;
    };
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{-30, 0, 0}, {330, 0, 0}},  {{10, 20, 30}, {10, 20, 30}},
        {{0, 360, 0}, {0, 0, 0}},   {{0, 0, -180}, {0, 0, 180}}, {{350, 725, 10}, {350, 5, 10}},
        {{90, 40, 0}, {90, 40, 0}}, // straight down: yaw carries the turn
    };
    for (const Case& c : cases)
    {
        Node* node = Node::Create("n");
        node->GetTransform().SetLocalEulerAngles(c.set);
        const glm::vec3 read = node->GetTransform().LocalEulerAngles();
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        for (int i = 0; i < 3; ++i)
        {
            // The range is checked apart from the values because -0.01 would pass as near 0 under
            // the tolerance below.
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
        ExpectNear(read, c.expected, 2e-2f);
        // Different angle triples can describe one turn, so the rotation itself is compared as
        // well.
        ExpectSameRotation(Euler(read), Euler(c.set));
    }
}

TEST_F(TransformTests, LookRotationToleratesZeroAndParallelInput)
{
    ExpectSameRotation(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
    // A direction this short counts as zero and gives the identity, not a turn toward +x.
    ExpectSameRotation(LookRotation({1e-7f, 0, 0}), glm::quat(1, 0, 0, 0));
    ExpectNear(LookRotation({0, 5, 0}) * glm::vec3(0, 0, 1), {0, 1, 0}); // forward parallel to up
    ExpectNear(LookRotation({0, -1, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(LookRotation({1, 0, 0}, {0, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}); // no up at all
    const glm::quat q = LookRotation({1, 0, 0});
    ExpectNear(q * glm::vec3(0, 1, 0), {0, 1, 0});
    ExpectNear(q * glm::vec3(1, 0, 0), {0, 0, -1}); // right = up x forward

    Node* node = Node::Create("n");
    node->GetTransform().SetLocalEulerAngles({0, 45, 0});
    const glm::quat before = node->GetTransform().Rotation();
    // A zero direction gives LookRotation the identity, but LookAt must leave the 45 degree yaw in
    // place.
    node->GetTransform().LookAt(node->GetTransform().Position()); // onto itself: keeps its rotation
    ExpectSameRotation(node->GetTransform().Rotation(), before);
    EXPECT_FALSE(std::isnan(node->GetTransform().Forward().x));
}

TEST_F(TransformTests, ZeroScaleInvertsToZeroNotNaN)
{
    Node* node = Node::Create("n");
    node->GetTransform().SetLocalScale({0, 1, 1});
    const glm::vec3 p = node->GetTransform().InverseTransformPoint({3, 4, 5});
    // The collapsed x axis cannot be undone, so 3 becomes 0 while y and z come through unchanged.
    ExpectNear(p, {0, 4, 5});
    Node* child = Node::Create("c", node);
    child->SetParent(nullptr, true);
    ExpectNear(child->GetTransform().LocalScale(), {0, 1, 1});
    // Keeping the world scale here means dividing 0 by the parent's 0 in x, which would be NaN
    // without a guard.
    child->SetParent(node, true);
    EXPECT_FALSE(std::isnan(child->GetTransform().LocalScale().x));
}

} // namespace
