// The monster models of the game under the battle: a built model stands on its slot, plays its clips from the
// battle's parameters, carries its forehead marker and goes away when given back; a missing or outside file gives
// none.

#include "battle/stage/HeroModel.h"

#include "battle/stage/HeroModelLoader.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "player/monsters/Monster.h"
#include "presentation/heroes/HeroAnimation.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace
{

class HeroModelTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
    }
};

TEST_F(HeroModelTest, AModelStandsOnItsSlotPlaysItsDeathAndGoesWhenGivenBack)
{
    const std::shared_ptr<HeroModel> model = HeroModel::Make("models/Goblin.glb");
    ASSERT_TRUE(model);
    Engine::Node* root = model->GetNode();
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->ActiveSelf()) << "nothing shows before the battle places it";

    Engine::Node* slot = Engine::Node::Create("Slot");
    slot->GetTransform().SetPosition({3.0f, 0.0f, 2.0f});
    model->SetHolderParent(slot);
    model->PlaceUnderParent({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(root->Parent(), slot);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(3.0f, 0.5f, 2.0f));

    // The bar floats at the forehead marker, which the content puts well above the feet.
    ASSERT_TRUE(model->GetChildByName("Forehead"));
    EXPECT_GT(model->GetHPBarHeight(), 0.5f);
    EXPECT_FLOAT_EQ(model->GetHPBarHeight(), model->GetChildByName("Forehead")->GetTransform().LocalPosition().y);

    ASSERT_TRUE(model->HasDeathAnimation());
    model->SetDeadPose(true);
    Step(60);
    const Engine::Animator* animator = model->Animation()->GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->CurrentStateInfo().nameHash, Engine::Animator::StringToHash("Dead"));

    model->SetVisible(false);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(model->IsVisible());

    // Looking along a direction keeps the model upright.
    model->LookAlong({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::dot(root->GetTransform().Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(model->GetUp(), glm::vec3(0.0f, 1.0f, 0.0f)), 1.0f, 1e-4f);

    const Engine::Handle<Engine::Node> handle(root);
    model->Return();
    Step();
    EXPECT_FALSE(handle) << "a given-back model leaves the scene";
    EXPECT_EQ(model->GetNode(), nullptr);
    model->PlaceUnderParent(glm::vec3(0.0f)); // and does nothing afterwards
}

TEST_F(HeroModelTest, AKindWithoutAReadableModelInsideTheContentGetsNone)
{
    const LogCapture log;
    for (const char* asset : {"NoSuchMonster", "../../../etc/passwd"})
    {
        SCOPED_TRACE(asset);
        Game::Models::MonsterMeta meta;
        meta.Params.Name = "Stray_Fire";
        meta.Params.AssetName = asset;
        const Monster kind(meta);
        int arrived = 0;
        HeroModelLoader().RequestModel(kind, [&](std::shared_ptr<IMonsterModel>) { ++arrived; });
        EXPECT_EQ(arrived, 0);
    }
}

} // namespace
