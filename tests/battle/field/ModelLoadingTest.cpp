/*
 * Checks how a monster on the field gets its visual model when loading takes time. SlowLoader
 * keeps each request's callback and runs it only when a test calls Deliver, so the test decides
 * what happens between request and arrival. FakeModel records placing, visibility and return in
 * plain fields and answers other queries with constants. The loader is registered statically on
 * ActiveMonster, from SetUp until TearDown.
 */
#include "battle/BattleFixture.h"
#include "battle/field/IMonsterModel.h"

using namespace BattleTest;

namespace
{

class FakeModel : public IMonsterModel
{
public:
    void PlaceUnderParent(const glm::vec3&) override { ++m_Placed; }
    void SetVisible(bool visible) override { m_Visible = visible; }
    bool IsVisible() const override { return m_Visible; }
    void SetLocalScale(const glm::vec3& scale) override { m_Scale = scale; }
    void SetLocalEulerAngles(const glm::vec3&) override {}
    void SetRenderLayer(int) override {}
    void ApplyElement(ElementType) override {}
    void SetRunningSpeed(float) override {}
    void PlayTakeDamage() override {}
    bool HasDeathAnimation() const override { return false; }
    void SetDeadPose(bool) override {}
    bool CanLookAtTargets() const override { return true; }
    void LookAlong(const glm::vec3&) override {}
    float GetHPBarHeight() const override { return 2; }
    glm::vec3 GetUp() const override { return {0, 1, 0}; }
    glm::vec3 GetLocalPosition() const override { return {}; }
    void SetPositionForAnimation(const glm::vec3&, const glm::quat&) override {}
    // Only sets a mark, so the object can still be inspected after it was given back.
    void Return() override { m_Returned = true; }

    int m_Placed = 0;
    bool m_Visible = true;
    bool m_Returned = false;
    glm::vec3 m_Scale{0};
};

/// Answers each request only when told, as a bundle that loads slowly.
class SlowLoader : public IModelLoader
{
public:
    void RequestModel(const Monster&, Loaded loaded) override { m_Pending.push_back(std::move(loaded)); }
    // Runs the stored callback at once with a new model and returns that same model, which keeps
    // it alive for the checks even if the receiver drops it. Entries are not removed, so indexes
    // stay valid; a bad index throws through at().
    std::shared_ptr<FakeModel> Deliver(std::size_t index)
    {
        auto model = std::make_shared<FakeModel>();
        m_Pending.at(index)(model);
        return model;
    }
    std::vector<Loaded> m_Pending;
};

class ModelLoading : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        ActiveMonster::SetModelLoader(&m_Loader);
    }
    void TearDown() override
    {
        // Taken out while m_Loader still exists, since the loader dies with this fixture.
        ActiveMonster::SetModelLoader(nullptr);
        BattleFixture::TearDown();
    }
    SlowLoader m_Loader;
};

} // namespace

TEST_F(ModelLoading, TheModelIsAskedForAtTheFrameEndAndTakenWhenItArrives)
{
    m_Battle->PlaceArmy(0, {Make("Imp_Fire")});
    MonsterOnTheField* imp = m_Battle->GetMyTeamMonsters()[0];
    EXPECT_TRUE(m_Loader.m_Pending.empty());
    Step();
    ASSERT_EQ(m_Loader.m_Pending.size(), 1u);
    const auto model = m_Loader.Deliver(0);
    EXPECT_EQ(imp->GetModel(), model.get());
    EXPECT_FALSE(model->m_Returned);
    EXPECT_GT(model->m_Placed, 0);

    // Damage equal to the full hit points kills in one hit.
    int damage = imp->GetMaxHitpoints();
    imp->MonsterWasDamaged(damage);
    EXPECT_FALSE(model->m_Visible) << "a dead monster's model is hidden";
    imp->ReviveMonster(nullptr, nullptr, true);
    EXPECT_TRUE(model->m_Visible);
    EXPECT_GT(model->m_Placed, 1) << "back on its slot";
}

TEST_F(ModelLoading, AModelArrivingAfterItsHolderMovedOnIsGivenBack)
{
    m_Battle->PlaceArmy(0, {Make("Imp_Fire"), Make("Golem_Fire")});
    Step();
    ASSERT_EQ(m_Loader.m_Pending.size(), 2u);
    // Both requests are still open when slot 0 is emptied and slot 1 gets another monster.
    m_Battle->ChangeMonster(0, 0, nullptr);
    m_Battle->ChangeMonster(0, 1, Make("Knight_Fire"));
    const auto forGone = m_Loader.Deliver(0);
    const auto forChanged = m_Loader.Deliver(1);
    EXPECT_TRUE(forGone->m_Returned);
    EXPECT_TRUE(forChanged->m_Returned);
    // The model loaded for the golem must not end up on the knight that took its slot.
    EXPECT_FALSE(m_Battle->GetMyTeamMonsters()[1]->HasVisualAssets());
}
