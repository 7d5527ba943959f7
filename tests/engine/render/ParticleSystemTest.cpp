/*
 * Steps particle systems by hand at 30 frames a second and checks that they replay, end, copy and
 * draw as their settings say. MakeSparks returns a half-second effect that is already playing; a
 * test may then change Settings(), calls Simulate and looks at the particles or a drawn picture.
 * The expected counts and end times follow from the frame counts and the numbers in MakeSparks, so
 * a change to either needs new sums.
 */
#include "engine/render/ParticleSystem.h"

#include "DrawingFixture.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::DrawingTest;

namespace
{

ParticleSystem* MakeSparks(std::uint64_t seed, const glm::vec3& at = {0, 0, 5})
{
    Node* node = Node::Create("sparks");
    node->GetTransform().SetPosition(at);
    auto* sparks = node->AddComponent<ParticleSystem>();
    ParticleSettings& s = sparks->Settings();
    s.seed = seed;
    s.loop = false;
    s.duration = 0.5f;
    s.rate = 40.0f;
    s.bursts = {{0.0f, 12}};
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.8f;
    s.speedMin = 0.5f;
    s.speedMax = 1.5f;
    s.sizeMin = 0.2f;
    s.sizeMax = 0.4f;
    s.colorMin = {1, 0.5f, 0, 1};
    s.colorMax = {1, 1, 0, 1};
    s.shape = ParticleShape::Cone;
    s.radius = 0.1f;
    s.gravity = 0.2f;
    sparks->Play();
    return sparks;
}

void Simulate(ParticleSystem& sparks, int frames)
{
    for (int i = 0; i < frames; ++i)
        sparks.Simulate(1.0f / 30.0f);
}

TEST_F(DrawingTest, ParticlesReplayForASeedAndDieOut)
{
    ParticleSystem* a = MakeSparks(7);
    ParticleSystem* b = MakeSparks(7);
    ParticleSystem* c = MakeSparks(8);
    // Each system runs its six frames before the next one starts, so equal results for a and b
    // also show that they do not take turns on one random sequence.
    Simulate(*a, 6);
    Simulate(*b, 6);
    Simulate(*c, 6);
    ASSERT_EQ(a->Particles().size(), b->Particles().size());
    // The burst at time 0 plus the rate's share of 0.2 s.
    EXPECT_EQ(a->Particles().size(), 12u + 8u);
    bool sameAsOtherSeed = true;
    // No particle has died after 0.2 s, as the shortest life is 0.4 s. So c holds 20 as well,
    // whatever its seed, and can be indexed up to a's size.
    for (std::size_t i = 0; i < a->Particles().size(); ++i)
    {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_EQ(a->Particles()[i].color, b->Particles()[i].color);
        sameAsOtherSeed = sameAsOtherSeed && a->Particles()[i].position == c->Particles()[i].position;
    }
    EXPECT_FALSE(sameAsOtherSeed);

    // Playing again replays the same particles.
    const auto first = a->Particles().front().position;
    // Passing true also removes the living particles, so the front one below belongs to the new
    // run.
    a->Stop(true);
    a->Play();
    Simulate(*a, 6);
    EXPECT_EQ(a->Particles().front().position, first);

    // Emission ends with the cycle and the last particle's life ends within the longest lifetime.
    Simulate(*a, 12);
    // 18 frames are 0.6 s, past the 0.5 s of emission, while particles born near its end live at
    // least 0.4 s more. After 42 frames, or 1.4 s, even a life of 0.8 s begun at 0.5 s is over.
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(a->IsAlive());
    Simulate(*a, 24);
    EXPECT_FALSE(a->IsAlive());
}

TEST_F(DrawingTest, ACopiedEffectCarriesItsSettingsAndReplaysTheSame)
{
    ParticleSystem* original = MakeSparks(11);
    original->Settings().sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.5f}};
    original->Settings().colorOverLifetime = {{0.5f, glm::vec4(1, 0, 1, 0.5f)}};
    Node* copyNode = Node::Instantiate(original->GetNode());
    auto* copy = copyNode->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    const ParticleSettings& s = copy->Settings();
    EXPECT_EQ(s.seed, 11u);
    EXPECT_EQ(s.shape, ParticleShape::Cone);
    EXPECT_FLOAT_EQ(s.lifetimeMax, 0.8f);
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 12);
    ASSERT_EQ(s.sizeOverLifetime.size(), 2u);
    EXPECT_FLOAT_EQ(s.sizeOverLifetime[1].value, 0.5f);
    ASSERT_EQ(s.colorOverLifetime.size(), 1u);
    EXPECT_EQ(s.colorOverLifetime[0].value, glm::vec4(1, 0, 1, 0.5f));
    copy->Play();
    original->Play();
    Simulate(*copy, 6);
    Simulate(*original, 6);
    ASSERT_EQ(copy->Particles().size(), original->Particles().size());
    // The last particle is compared because a difference in the random sequence further up would
    // most likely show in its colour.
    EXPECT_EQ(copy->Particles().back().color, original->Particles().back().color);
}

TEST_F(DrawingTest, LoopingSystemKeepsEmittingUntilStopped)
{
    ParticleSystem* sparks = MakeSparks(3);
    // MakeSparks has already called Play(), so these settings have to take effect on a running
    // system.
    sparks->Settings().loop = true;
    sparks->Settings().maxParticles = 30;
    Simulate(*sparks, 90);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_LE(sparks->Particles().size(), 30u);
    // 90 frames are 3 s. Without looping the effect would be empty after 1.3 s, so this many
    // particles show that emission went on.
    EXPECT_GT(sparks->Particles().size(), 10u);
    sparks->Stop();
    // Stop() without true lets living particles finish; one second outlasts the longest life of
    // 0.8 s.
    Simulate(*sparks, 30);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(DrawingTest, ParticlesDrawAsOneBatchOfBillboards)
{
    MakeCamera();
    ParticleSystem* sparks = MakeSparks(5, {0, -0.5f, 5});
    sparks->Settings().sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    sparks->Settings().colorOverLifetime = {{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1, 1, 1, 0)}};
    Simulate(*sparks, 6);
    Image image = Draw();
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 1);
    // Each billboard is a quad of two triangles, all sent in the one draw call.
    EXPECT_EQ(gl->renderer->LastFrame().triangles, static_cast<int>(sparks->Particles().size()) * 2);
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            lit += image.At(x, y).r > 40 ? 1 : 0;
    EXPECT_GT(lit, 20);
    // Warm sparks: red and green lit, no blue added.
    EXPECT_EQ(image.At(32, 20).b, 0);

    sparks->Stop(true);
    Draw();
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 0);
}

} // namespace
