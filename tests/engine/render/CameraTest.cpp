/*
 * Cameras with a turned pose and a partial viewport convert points between world, viewport and
 * screen space, and the results are checked against the reverse conversion, the camera's axes and
 * rays. The pixel numbers follow from a 400 x 300 screen set before each test, or from the size of
 * a render texture once one is attached. The last test covers the order in which enabled cameras
 * are listed and which of them is the main one.
 */
#include "engine/render/Camera.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World::Reset();
        Screen::SetSize(400, 300);
    }
    void TearDown() override { World::Reset(); }

    // The pose is off the origin and turned about all three axes, and the viewport is neither
    // centred nor square, so a dropped offset or swapped axis shows up in the results.
    Camera* MakeCamera(CameraProjection projection)
    {
        Node* node = Node::Create("camera");
        node->GetTransform().SetPosition({3, 2, -10});
        node->GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(15, 30, 5))));
        auto* camera = node->AddComponent<Camera>();
        camera->SetProjection(projection);
        camera->SetViewport({0.25f, 0.1f, 0.5f, 0.8f});
        return camera;
    }
};

TEST_F(CameraTest, WorldAndScreenPointsGoThereAndBack)
{
    const glm::vec3 points[] = {{0, 0, 0}, {3, 4, 2}, {-5, 1, 8}};
    for (CameraProjection projection : {CameraProjection::Perspective, CameraProjection::Orthographic})
    {
        Camera* camera = MakeCamera(projection);
        for (const glm::vec3& p : points)
        {
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            const glm::vec3 viewport = camera->WorldToViewportPoint(p);
            ExpectNear(camera->ViewportToWorldPoint(viewport), p);
            // z is the distance along the camera's forward axis.
            const Transform& t = camera->GetTransform();
            EXPECT_NEAR(screen.z, glm::dot(p - t.Position(), t.Forward()), 1e-3f);
            // The ray through the screen point passes through the point.
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // Measured from the ray's own origin, which need not be the camera's position.
            // GetPoint reaches p at this length only if the ray's direction has length 1.
            const glm::vec3 toPoint = p - ray.origin;
            ExpectNear(ray.GetPoint(glm::length(toPoint)), p, 1e-2f);
        }
        // Removes this projection's camera before the next one is made; the pointer is dead from
        // here on.
        World::Reset();
    }
}

TEST_F(CameraTest, TheViewportCentreLiesAheadAndScreenPointsArePixelsOfTheRectangle)
{
    Camera* camera = MakeCamera(CameraProjection::Perspective);
    const Transform& t = camera->GetTransform();
    const glm::vec3 ahead = t.Position() + t.Forward() * 7.0f;
    ExpectNear(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 7.0f});
    // The rectangle is 200 x 240 pixels from (100, 30): its centre is (200, 150).
    EXPECT_EQ(camera->PixelRect(), glm::ivec4(100, 30, 200, 240));
    ExpectNear(camera->WorldToScreenPoint(ahead), {200, 150, 7});
    // The aspect comes from the camera's rectangle, not from the 400 x 300 screen.
    EXPECT_FLOAT_EQ(camera->Aspect(), 200.0f / 240.0f);
    // Up on screen is the camera's up.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Up()).y, 150.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Right()).x, 200.0f);

    // With a render texture, pixels are the texture's.
    camera->SetTargetTexture(RenderTexture::Create(100, 50));
    // The same viewport fractions on 100 x 50: 0.25 and 0.5 of the width give 25 and 50, 0.1 and
    // 0.8 of the height give 5 and 40.
    EXPECT_EQ(camera->PixelRect(), glm::ivec4(25, 5, 50, 40));
}

TEST_F(CameraTest, EnabledCamerasComeInDepthOrder)
{
    Camera* a = MakeCamera(CameraProjection::Perspective);
    Camera* b = MakeCamera(CameraProjection::Perspective);
    Camera* c = MakeCamera(CameraProjection::Perspective);
    a->SetDepth(5);
    b->SetDepth(-1);
    c->SetDepth(5);
    // Lowest depth first; a and c tie at 5 and stay in the order they were created.
    EXPECT_EQ(Camera::AllEnabled(), (std::vector<Camera*>{b, a, c}));
    a->GetNode().SetActive(false);
    b->SetTargetTexture(RenderTexture::Create(8, 8));
    EXPECT_EQ(Camera::AllEnabled(), (std::vector<Camera*>{b, c}));
    // b has the lowest depth and is still listed, but it draws into a texture, and the main camera
    // is c.
    EXPECT_EQ(Camera::Main(), c);
}

} // namespace
