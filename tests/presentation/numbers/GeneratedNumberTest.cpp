/*
 * Checks how an amount becomes digit glyphs, a centred mesh, a tint and a one-second animation.
 * Glyphs and AlphaAt are static and checked with plain values; the rest goes through one component
 * that SetUp creates once the tracked camera is in place. The animation cases start it with
 * AnimateFromTheScreen, move time on with Step and then read position, scale and alpha. Thirty
 * steps make one second, which the step counts rely on.
 */
#include "presentation/numbers/GeneratedNumber.h"

#include "engine/core/Transform.h"
#include "presentation/PresentationFixture.h"

#include <algorithm>
#include <vector>

namespace
{

using Type = GeneratedNumber::AnimationType;

class GeneratedNumberTest : public PresentationFixture
{
protected:
    GeneratedNumber* number = nullptr;
    int returns = 0;

    void SetUp() override
    {
        PresentationFixture::SetUp();
        // At speed 1 a step lasts 1/30 s, so six steps are the 0.2 s the animation cases count on.
        host.m_GameSpeed = 1.0f;
        host.ApplySpeed();
        Engine::Node* screens = Engine::Node::Create("ScreensCamera");
        screens->SetActive(false); // wakes once its camera is wired
        auto* ui = screens->AddComponent<CameraTrackerUI>();
        ui->MainCamera = screens->AddComponent<Engine::Camera>();
        screens->SetActive(true);
        number = Engine::Node::Create("GeneratedNumber")->AddComponent<GeneratedNumber>();
        // Counts how often the number reports that it is finished.
        number->m_DestroyCallback.Add(this, [this](PrefabInfoInitializer*) { ++returns; });
    }

    std::vector<int> Glyphs(int amount, bool heal)
    {
        std::array<int, GeneratedNumber::MaxSymbols> glyphs{};
        const int count = GeneratedNumber::Glyphs(amount, heal, glyphs);
        // The buffer has a fixed length; cutting it to the returned count lets one vector
        // comparison check both length and order.
        return {glyphs.begin(), glyphs.begin() + count};
    }
};

TEST_F(GeneratedNumberTest, AmountsBecomeGlyphsWithTheHealSignWhereThereIsRoom)
{
    const int sign = GeneratedNumber::HealSign;
    struct Case
    {
        int amount;
        bool heal;
        std::vector<int> glyphs; ///< left to right; digit d is glyph d + 1
    };
    // There are five places. A heal of 1234 takes the sign and four digits; 12345 fills all five,
    // so its sign is dropped. Zero gives no glyph, and a negative heal leaves the sign alone.
    const Case cases[] = {
        {7, false, {8}},
        {7, true, {sign, 8}},
        {1234, true, {sign, 2, 3, 4, 5}},
        {12345, true, {2, 3, 4, 5, 6}},
        {100000, false, {10, 10, 10, 10, 10}}, // six digits show as 99999, never as their lowest five
        {2147483647, true, {10, 10, 10, 10, 10}},
        {0, false, {}},
        {-5, true, {sign}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Glyphs(c.amount, c.heal), c.glyphs) << c.amount << (c.heal ? " heal" : "");
}

TEST_F(GeneratedNumberTest, TheMeshIsCentredAndAsWideAsItsGlyphs)
{
    number->SetNumber(16, false);
    const auto& v = number->Vertices();
    // Glyph sizes are atlas pixels divided by 246. For 16 the width is (40 + 53) / 246 = 0.378, so
    // the mesh runs from about -0.189 to 0.189.
    const float one = 40.0f / 246.0f, six = 53.0f / 246.0f, height = 81.0f / 246.0f;
    float minX = 1e9f, maxX = -1e9f;
    // Four vertices make a quad, so the first eight are the two digits.
    for (int i = 0; i < 8; ++i)
        minX = std::min(minX, v[static_cast<size_t>(i)].x), maxX = std::max(maxX, v[static_cast<size_t>(i)].x);
    EXPECT_NEAR(minX, -(one + six) / 2.0f, 1e-6f);
    EXPECT_NEAR(maxX, (one + six) / 2.0f, 1e-6f);
    EXPECT_NEAR(v[0].y - v[1].y, height, 1e-6f) << "as high as a glyph, centred on the origin";
    EXPECT_NEAR(v[0].y, height / 2.0f, 1e-6f);
    // The left glyph is the 1: its texture rectangle starts at x 105 of the atlas, top row.
    EXPECT_NEAR(number->UVs()[4].x, 105.0f / 246.0f, 1e-6f);
    // Index 4 opens the second quad, yet it holds the left digit: the quads are filled from the
    // right, the 6 first and the 1 after it.
    EXPECT_NEAR(number->UVs()[4].y, 1.0f, 1e-6f);
    for (size_t i = 8; i < v.size(); ++i)
        EXPECT_EQ(v[i].x, 0.0f) << "unused quads have no width";
}

TEST_F(GeneratedNumberTest, ColoursFollowTheTeamThatTakesTheAmount)
{
    const glm::vec3 enemyHit(131.0f / 255.0f, 51.0f / 255.0f, 21.0f / 255.0f);
    const glm::vec3 ownHit(200.0f / 255.0f, 100.0f / 255.0f, 10.0f / 255.0f);
    const glm::vec3 heal(15.0f / 255.0f, 116.0f / 255.0f, 16.0f / 255.0f);
    struct Case
    {
        bool heal;
        int team;
        glm::vec3 color;
    };
    // A heal has one colour for both teams; the team decides for damage alone. The same number is
    // started four times, so each start has to replace the colour of the one before.
    for (const Case& c : {Case{false, 1, enemyHit}, Case{false, 0, ownHit}, Case{true, 0, heal}, Case{true, 1, heal}})
    {
        number->AnimateFromTheScreen({0.5f, 0.5f}, c.heal, Type::Fast, c.team);
        EXPECT_EQ(glm::vec3(number->TintColor()), c.color);
        EXPECT_EQ(number->TintColor().a, 0.0f) << "fully transparent at its start";
    }
}

TEST_F(GeneratedNumberTest, ItFadesInAndOutOverItsSecond)
{
    // Alpha climbs to 0.5 over the first 0.2, holds, and falls again from 0.8. At 0.1 it is
    // halfway up, 0.25, and at 0.9 halfway down.
    const std::pair<float, float> alphas[] = {{0.0f, 0.0f}, {0.1f, 0.25f}, {0.2f, 0.5f}, {0.5f, 0.5f},
                                              {0.8f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}};
    for (auto [t, alpha] : alphas)
        EXPECT_NEAR(GeneratedNumber::AlphaAt(t), alpha, 1e-5f) << t;
}

TEST_F(GeneratedNumberTest, AFastNumberPopsRisesAndGivesItselfBackAfterOneSecond)
{
    number->SetNumber(250, false);
    number->AnimateFromTheScreen({0.5f, 0.5f}, false, Type::Fast, 1);
    const glm::vec3 start = number->GetTransform().LocalPosition();
    // The middle of the screen is the origin of the camera's node, which the number becomes a
    // child of.
    EXPECT_EQ(start, glm::vec3(0.0f, 0.0f, GeneratedNumber::DefaultZ));
    EXPECT_EQ(number->GetNode().Parent(), &CameraTrackerUI::CameraTrm()->GetNode());
    Step(6); // 0.2 s: the pop-in's overshoot
    EXPECT_GT(number->GetTransform().LocalScale().x, 1.1f);
    EXPECT_NEAR(number->TintColor().a, 0.5f, 1e-4f);
    Step(16); // 0.73 s
    // Once GoUpTime has passed, the number rises one unit per second from y 0, so its height
    // equals the time since then.
    EXPECT_NEAR(number->GetTransform().LocalPosition().y, number->Age() - GeneratedNumber::GoUpTime, 1e-4f);
    EXPECT_EQ(returns, 0);
    // 6 + 16 + 8 steps make the full second.
    Step(8);
    EXPECT_EQ(returns, 1) << "given back once its second is over";
    // Further steps must not report again, or the owner would get the same number back twice.
    Step(10);
    EXPECT_EQ(returns, 1);
}

TEST_F(GeneratedNumberTest, ARoundNumberDriftsAwayFromTheEdges)
{
    number->AnimateFromTheScreen({0.95f, 0.95f}, false, Type::Round, 0);
    const glm::vec3 start = number->GetTransform().LocalPosition();
    Step(15);
    const glm::vec3 moved = number->GetTransform().LocalPosition() - start;
    EXPECT_LT(moved.x, 0.0f) << "away from a near right edge";
    EXPECT_LT(moved.y, 0.0f) << "downwards near the top";

    // Restarted after half a second, before the first run is over: the new start has to set a
    // fresh position and direction.
    number->AnimateFromTheScreen({0.5f, 0.5f}, true, Type::Round, 0);
    const glm::vec3 healStart = number->GetTransform().LocalPosition();
    Step(15);
    EXPECT_EQ(number->GetTransform().LocalPosition().x, healStart.x) << "heals do not drift sideways";
    EXPECT_GT(number->GetTransform().LocalPosition().y, healStart.y);
}

} // namespace
