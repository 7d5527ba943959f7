#include "RoadPlanet.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "planet/landscape/LandscapeCode.h"
#include "support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace
{

using Game::HexGridSphere;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;

/// The component that runs the planet's animations in these tests.
class AnimationHost : public Engine::Component
{
};

class CellHeightsTest : public WorldFixture
{
protected:
    std::unique_ptr<Game::HexGridEditable> planet;
    Cell* cell = nullptr;

    void SetUp() override
    {
        WorldFixture::SetUp();
        planet = PlanetTest::BuiltInPlanet();
        planet->SetRoutineHost(Engine::Node::Create("Planet")->AddComponent<AnimationHost>());
        // A flat Grass hexagon among flat neighbours, so that only its own height shows.
        for (const auto* base : planet->GetAllHexes().InOrder())
        {
            auto* c = planet->GetSkirtHex(base->m_MyKey);
            bool flat = c->PointsCount() == 6 && c->m_HexHeight == 0 && c->m_GridType == HexGridSphere::GridType::Grass;
            for (const Cell* n : c->m_ConnectedHex)
                flat = flat && n->m_HexHeight == 0;
            if (flat)
            {
                cell = c;
                break;
            }
        }
        ASSERT_NE(cell, nullptr);
        // Tops are built a little inside the unit sphere; a height puts them on its scale.
        planet->SetHeight(cell, 0, true, false);
        Step(); // so that the frame has a time step when the tests begin
    }

    const std::vector<glm::vec3>& Positions() const { return planet->Surface().m_CachedVertices; }
    /// Each corner group's first position, corner by corner.
    std::vector<glm::vec3> Corners(const Cell& c) const
    {
        std::vector<glm::vec3> corners;
        planet->ForEachCornerGroup(c, [&](const Game::SurfaceMesh::VertexGroup& g)
                                   { corners.push_back(Positions()[static_cast<std::size_t>(g.m_Vertices[0])]); });
        return corners;
    }
    /// How many height steps above the unit sphere the cell's corners stand, checking they all agree.
    float Steps(const Cell& c) const
    {
        const float step = Game::HexGridSphereWithSkirts::PushPower * planet->m_Sphere_R;
        float steps = 0.0f;
        for (const glm::vec3& p : Corners(c))
            steps = (glm::length(p) - 1.0f) / step;
        return steps;
    }
    /// Every vertex of every corner group of the cell sits with its group: the walls hang on the top.
    void ExpectGroupsWhole(const Cell& c) const
    {
        planet->ForEachCornerGroup(c,
                                   [&](const Game::SurfaceMesh::VertexGroup& g)
                                   {
                                       for (const std::int32_t v : g.m_Vertices)
                                           EXPECT_EQ(Positions()[static_cast<std::size_t>(v)],
                                                     Positions()[static_cast<std::size_t>(g.m_Vertices[0])]);
                                   });
    }
};

TEST_F(CellHeightsTest, ARaisedCellOvershootsThenEndsWhereSetHeightPutsItWithWallsAttached)
{
    std::vector<std::vector<glm::vec3>> neighbours;
    for (const Cell* n : cell->m_ConnectedHex)
        neighbours.push_back(Corners(*n));

    planet->ChangeHeightWithAnimation(cell, 1);
    EXPECT_EQ(cell->m_HexHeight, 1); // the stored height changes at once
    EXPECT_EQ(cell->m_GridType, HexGridSphere::GridType::Mountain);
    std::vector<float> steps{Steps(*cell)};
    for (int frame = 0; frame < 5; ++frame)
    {
        Step();
        steps.push_back(Steps(*cell));
        ExpectGroupsWhole(*cell);
    }
    // Frames of 1/30 s over 0.1 s, the first inside the call: at a third of the time the top is at its target, at
    // two thirds at the peak of about 1.414 steps, at the end exactly there.
    EXPECT_NEAR(steps[0], 1.0f, 1e-3f);
    EXPECT_NEAR(steps[1], 1.414f, 1e-3f);
    EXPECT_NEAR(steps[2], 1.0f, 1e-4f);
    EXPECT_EQ(steps[4], steps[2]);
    const std::vector<glm::vec3> animated = Corners(*cell);
    for (std::size_t i = 0; i < cell->m_ConnectedHex.size(); ++i)
        EXPECT_EQ(Corners(*cell->m_ConnectedHex[i]), neighbours[i]);

    planet->SetHeight(cell, 0, true, false);
    planet->SetHeight(cell, 1, true, false);
    const std::vector<glm::vec3> set = Corners(*cell);
    for (std::size_t k = 0; k < set.size(); ++k)
        EXPECT_LT(glm::distance(set[k], animated[k]), 1e-5f);

    // Two steps in successive frames: the second starts where the first has got to and ends at height 2.
    planet->ChangeHeightWithAnimation(cell, 1);
    Step();
    planet->ChangeHeightWithAnimation(cell, 1);
    EXPECT_EQ(cell->m_HexHeight, 3);
    Step(6);
    EXPECT_NEAR(Steps(*cell), 3.0f, 1e-4f);
    ExpectGroupsWhole(*cell);
}

TEST_F(CellHeightsTest, HeightsSetTheKindAndPushesCountSteps)
{
    const std::vector<glm::vec3> flat = Corners(*cell);
    planet->SetHeight(cell, 2, true, false);
    EXPECT_NEAR(Steps(*cell), 2.0f, 1e-4f);
    EXPECT_EQ(cell->m_GridType, HexGridSphere::GridType::Mountain);
    EXPECT_GT(glm::length(cell->m_RealCenterPoint), glm::length(cell->m_CenterPoint) * 0.99f);
    planet->SetHeight(cell, 0, true, false);
    const std::vector<glm::vec3> back = Corners(*cell);
    for (std::size_t k = 0; k < flat.size(); ++k)
        EXPECT_LT(glm::distance(back[k], flat[k]), 1e-6f);
    EXPECT_EQ(cell->m_GridType, HexGridSphere::GridType::Grass);

    planet->SetHeight(cell, -1, true, false); // a sunken cell is Mountain ...
    EXPECT_EQ(cell->m_GridType, HexGridSphere::GridType::Mountain);
    planet->SetHeight(cell, 0, true, false);
    planet->ApplyChanges(cell, -1.0f, true); // ... but pulled down by a power it is Grass
    EXPECT_EQ(cell->m_HexHeight, -1);
    EXPECT_EQ(cell->m_GridType, HexGridSphere::GridType::Grass);
    const std::vector<glm::vec3> pulled = Corners(*cell);
    planet->ApplyChanges(cell, 0.0f, true); // a power of 0 lowers the stored height and moves nothing
    EXPECT_EQ(cell->m_HexHeight, -2);
    for (std::size_t k = 0; k < pulled.size(); ++k)
        EXPECT_LT(glm::distance(Corners(*cell)[k], pulled[k]), 1e-6f);
    planet->ApplyChanges(cell, 3, true, false); // the height form adds steps
    EXPECT_EQ(cell->m_HexHeight, 1);
    EXPECT_NEAR(Steps(*cell), 1.0f, 1e-4f);
}

TEST_F(CellHeightsTest, ManyCellsRiseTogetherAndCornersArePushedWithoutChangingHeights)
{
    Cell* other = cell->m_ConnectedHex[0]->m_ConnectedHex[0];
    planet->SetHeight(other, 0, true, false);
    const std::vector<Cell*> both{cell, other};
    planet->ChangeHeightWithAnimation(both, 2);
    EXPECT_NEAR(Steps(*cell), 0.0f, 1e-4f); // the many-cell animation starts on the next frame
    Step(6);
    for (const Cell* c : both)
    {
        EXPECT_EQ(c->m_HexHeight, 2);
        EXPECT_NEAR(Steps(*c), 2.0f, 1e-4f);
    }
    planet->ChangeHeight(both, 0);
    for (const Cell* c : both)
        EXPECT_NEAR(Steps(*c), 0.0f, 1e-5f);

    // A grid corner pushed by one step moves the three tops' corners there, and no height.
    auto* corner = planet->GetHexTiangle(cell->m_PointsKeys[0]);
    ASSERT_NE(corner, nullptr);
    const float before = glm::length(Corners(*cell)[0]);
    planet->ApplyChanges(corner, 1.0f, true);
    EXPECT_NEAR(glm::length(Corners(*cell)[0]) - before, planet->m_Sphere_R, 1e-5f);
    EXPECT_NEAR(glm::length(Corners(*cell)[1]), before, 1e-5f);
    EXPECT_EQ(cell->m_HexHeight, 0);
}

TEST_F(CellHeightsTest, CollapsedCellsStayAtTheCentreUntilAWholePlanetPassPlacesThem)
{
    planet->SetHeight(cell, 2, true, false);
    planet->MakeZeroCells(std::vector<std::int32_t>{cell->m_MyKey}, true);
    for (const glm::vec3& p : Corners(*cell))
        EXPECT_EQ(p, glm::vec3(0.0f));
    planet->SetHeight(cell, 2, true, false);
    for (const glm::vec3& p : Corners(*cell))
        EXPECT_EQ(p, glm::vec3(0.0f));
    planet->NormalizeHeights(); // from the centre there is no direction: the corners land on their base
    for (std::size_t k = 0; k < cell->m_PointsAround.size(); ++k)
        EXPECT_LT(glm::distance(Corners(*cell)[k], cell->m_PointsAround[k]), 1e-6f);

    // Away from the centre the passes put every raised corner its height above its base, with one shared jitter.
    const float step = Game::HexGridSphereWithSkirts::PushPower * planet->m_Sphere_R;
    const auto stepsAboveBase = [&]
    {
        std::vector<float> steps;
        for (std::size_t k = 0; k < cell->m_PointsAround.size(); ++k)
            steps.push_back((glm::length(Corners(*cell)[k]) - glm::length(cell->m_PointsAround[k])) / step);
        return steps;
    };
    planet->SetHeight(cell, 2, true, false);
    planet->RandomizeHeigths();
    const std::vector<float> jittered = stepsAboveBase();
    EXPECT_GE(jittered[0], 2.0f - 0.175f - 1e-3f);
    EXPECT_LE(jittered[0], 2.0f + 0.525f + 1e-3f);
    for (const float steps : jittered)
        EXPECT_NEAR(steps, jittered[0], 1e-4f);
    ExpectGroupsWhole(*cell);
    planet->NormalizeHeights();
    for (const float steps : stepsAboveBase())
        EXPECT_NEAR(steps, 2.0f, 1e-4f);
}

TEST_F(CellHeightsTest, TheGroundShakesInTurnsAndKeepsItsLastFrame)
{
    const std::vector<glm::vec3> before = Corners(*cell);
    planet->ShakeGround({cell}, 0.0f, 1.0f, 1.0f); // no time: nothing moves
    Step(3);
    EXPECT_EQ(Corners(*cell), before);

    planet->ShakeGround({cell}, 0.2f, 5.0f, 3.0f);
    EXPECT_EQ(Corners(*cell), before); // one cell goes second: it waits two frame ends
    Step();
    EXPECT_EQ(Corners(*cell), before);
    Step();
    EXPECT_NE(Corners(*cell), before);
    Step(10);
    const std::vector<glm::vec3> last = Corners(*cell);
    Step(3);
    EXPECT_EQ(Corners(*cell), last); // it keeps the last frame's place
}

TEST_F(CellHeightsTest, ALandscapeAndBackRestoresEveryHeight)
{
    const std::vector<std::int32_t> codes = planet->OriginalCells();
    std::vector<std::int32_t> other(codes.size(), Game::LandscapeCode::GetCodeForInfo(0, 3, false, 1, false));
    planet->ApplyLandScapeJson(other);
    EXPECT_NEAR(Steps(*cell), 3.0f, 1e-4f);
    planet->ApplyLandScapeJson(codes);
    const auto& keys = planet->GetSortedKeys();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const Cell& c = *planet->GetSkirtHex(keys[i]);
        ASSERT_EQ(c.m_HexHeight, Game::LandscapeCode::GetHeight(codes[i]));
        for (const glm::vec3& p : Corners(c))
            ASSERT_NEAR(glm::length(p), planet->GetScaleFromHeight(c.m_HexHeight), 1e-5f) << keys[i];
        ExpectGroupsWhole(c);
    }
}

} // namespace
