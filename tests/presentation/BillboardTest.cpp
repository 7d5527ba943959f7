/*
 * Checks how billboards and suns place and turn themselves from the camera that CameraTracker
 * publishes. The tracker's references are static, so the fixture creates a camera without
 * publishing it, lets a test do so through Publish, and clears the references afterwards. The
 * components do their work during Step, so a test first moves the camera or reference, then steps,
 * then compares axes and positions.
 */
#include "presentation/billboards/Billboard.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "presentation/billboards/RotatingSun.h"
#include "presentation/camera/CameraTracker.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace
{

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BillboardTest : public WorldFixture
{
protected:
    Engine::Node* camera = nullptr;

    void SetUp() override
    {
        WorldFixture::SetUp();
        camera = Engine::Node::Create("Camera");
        PlaceCamera({0.0f, 10.0f, -40.0f}, {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override
    {
        // The references are static and would otherwise carry this world's camera into the next
        // test. They are cleared before the base fixture takes the world down.
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        CameraTracker::SetTransformForSun(nullptr);
        WorldFixture::TearDown();
    }
    void PlaceCamera(const glm::vec3& position, const glm::vec3& target)
    {
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().LookAt(target);
    }
    // Kept out of SetUp so that a test can begin with no camera known.
    void Publish()
    {
        CameraTracker::m_RealCameraTrm = camera;
        CameraTracker::m_CameraTrm = camera;
    }
};

TEST_F(BillboardTest, NothingTurnsOrMovesWithoutACamera)
{
    Engine::Node* plain = Engine::Node::Create("Plain");
    Engine::Node* atmosphere = Engine::Node::Create("Atmosphere");
    Engine::Node* sun = Engine::Node::Create("Sun");
    plain->AddComponent<Billboard>();
    // A distance other than zero, so that a placement made by mistake would show up as a changed
    // position.
    atmosphere->AddComponent<BillboardAtmosphere>()->m_Distance = 3.0f;
    sun->AddComponent<RotatingSun>();
    plain->GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    // Taken from a turned node, so that a reset to the identity rotation would be noticed too.
    const glm::quat turned = plain->GetTransform().LocalRotation();
    Step(3);
    EXPECT_EQ(plain->GetTransform().LocalRotation(), turned);
    EXPECT_EQ(atmosphere->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(sun->GetTransform().LocalPosition(), glm::vec3(0.0f));

    // The sun needs the rig as well as a reference: a real camera alone moves it not.
    CameraTracker::m_RealCameraTrm = camera;
    // m_CameraTrm is still unset here, so this step checks one reference without the other.
    Step();
    EXPECT_EQ(sun->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(BillboardTest, BillboardsPointBackAtTheViewerAsTheCameraCircles)
{
    Publish();
    Engine::Node* plain = Engine::Node::Create("Plain");
    plain->GetTransform().SetPosition({5.0f, -2.0f, 3.0f});
    plain->AddComponent<Billboard>();
    Engine::Node* upright = Engine::Node::Create("Upright");
    upright->AddComponent<BillboardParentUp>();
    // A canvas reads from behind, so it looks the way the camera looks and its text is not mirrored.
    Engine::Node* canvas = Engine::Node::Create("Canvas");
    canvas->AddComponent<BillboardCanvas>();
    // Eight places on a circle of radius 40 at height 12; at 90 degrees the camera stands at (40,
    // 12, 0).
    for (int angle = 0; angle < 360; angle += 45)
    {
        const float a = glm::radians(static_cast<float>(angle));
        PlaceCamera({40.0f * std::sin(a), 12.0f, 40.0f * std::cos(a)}, {0.0f, 0.0f, 0.0f});
        Step();
        const Engine::Transform& view = camera->GetTransform();
        for (Engine::Node* node : {plain, upright})
        {
            // The direction is the reverse of the view axis, not a line to the camera: the plain
            // node stands off centre at (5, -2, 3) and still has to match exactly.
            ExpectNear(node->GetTransform().Forward(), -view.Forward());
            ExpectNear(node->GetTransform().Up(), view.Up());
        }
        ExpectNear(canvas->GetTransform().Forward(), view.Forward());
        ExpectNear(canvas->GetTransform().Up(), view.Up());
        // Checking the right axis as well rules out a canvas that is flipped sideways.
        ExpectNear(canvas->GetTransform().Right(), view.Right());
    }
}

TEST_F(BillboardTest, AnAtmosphereBillboardSitsItsDistanceAlongTheViewFromItsParent)
{
    Publish();
    Engine::Node* planet = Engine::Node::Create("Planet");
    // Moved away from the origin, so that an offset measured from the scene's origin instead of
    // the parent would fail.
    planet->GetTransform().SetPosition({0.0f, -30.0f, 0.0f});
    Engine::Node* atmosphere = Engine::Node::Create("Atmosphere", planet);
    atmosphere->AddComponent<BillboardAtmosphere>()->m_Distance = 3.0f;
    Step();
    const Engine::Transform& view = camera->GetTransform();
    // The camera at (0, 10, -40) looks along about (0, -0.243, 0.970), so the billboard sits near
    // (0, -30.73, 2.91).
    ExpectNear(atmosphere->GetTransform().Position(), planet->GetTransform().Position() + view.Forward() * 3.0f);
    // It faces the point opposite to the view's forward axis, seen from the scene's origin.
    ExpectNear(atmosphere->GetTransform().Forward(),
               Engine::Normalized(-view.Forward() - atmosphere->GetTransform().Position()));
}

TEST_F(BillboardTest, SunsKeepTheirOwnAnglesAndFollowOnlyTheirReference)
{
    Publish();
    Engine::Node* holder = Engine::Node::Create("Light");
    auto* first = Engine::Node::Create("Sun1", holder)->AddComponent<RotatingSun>();
    auto* second = Engine::Node::Create("Sun2", holder)->AddComponent<RotatingSun>();
    const float angle1 = first->m_RotationAngle;
    const float angle2 = second->m_RotationAngle;
    // The angles are there before the first step, and two suns under one parent must not share
    // one.
    EXPECT_NE(angle1, angle2);
    for (const float angle : {angle1, angle2})
    {
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 6.2831853f);
    }
    Step(10);
    EXPECT_EQ(first->m_RotationAngle, angle1);
    const glm::vec3 before = first->GetTransform().LocalPosition();
    Step(5);
    // With a fixed angle and a still camera the position is repeated exactly, so no tolerance is
    // needed.
    EXPECT_EQ(first->GetTransform().LocalPosition(), before);

    // A reference of its own replaces the camera; the sun sits on its ellipse and looks at its parent's origin.
    Engine::Node* reference = Engine::Node::Create("Reference");
    reference->GetTransform().SetPosition({0.0f, 0.0f, -8.0f});
    // Set before the step, because the sun reads its reference while updating.
    CameraTracker::SetTransformForSun(reference);
    Step();
    const Engine::Transform& t = reference->GetTransform();
    const float r = first->m_Radius;
    // The ellipse reaches 2r along the reference's right axis and r along its up axis. Its centre
    // is the reference's position cut to length one, here (0, 0, -1) for (0, 0, -8); at angle 0
    // the sun would be 2r to the right of that.
    const glm::vec3 expected =
        Engine::Normalized(t.Position()) + t.Right() * (2.0f * r * std::cos(angle1)) + t.Up() * (r * std::sin(angle1));
    ExpectNear(first->GetTransform().LocalPosition(), expected);
    // The parent stands at the origin, so the direction to it is the sun's own position reversed.
    ExpectNear(first->GetTransform().Forward(), -Engine::Normalized(expected));
    // The two suns share the reference and differ by their angles.
    EXPECT_NE(second->GetTransform().LocalPosition(), first->GetTransform().LocalPosition());
}

} // namespace
