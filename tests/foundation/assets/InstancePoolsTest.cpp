/*
 * Checks the life of an instance from its hand-out to an owner, through return, reuse and delayed
 * return, to its destruction. Each test starts with the Effects group loaded and takes pooled
 * instances through Spark(), which gets a parked one before a new one is made. The owner's address
 * is the token that a return has to present, so the tests pass pointers to local Owner objects.
 * Timers and starts depend on frames, so those tests step the world between their checks. Unpooled
 * copies, address settings and animator handles are covered as well.
 */
#include "foundation/assets/AssetFixture.h"

namespace
{

struct Owner
{
    int id = 0;
};

class InstancePoolsTest : public AssetFixture
{
protected:
    void SetUp() override
    {
        AssetFixture::SetUp();
        // One asset with an initializer, one with no component and one with an animator on a
        // child, so each handle type has something to find or to miss.
        WriteBundle("Effects", {{"Spark", "initializer"}, {"Plain", "node"}, {"Monster", "animated"}});
        LoadGroup("Effects");
    }
    // The closing true asks for a pooled instance. The group is loaded, so the handle comes
    // straight back and no callback is needed. The result is null if nothing was served or the
    // handle is of another kind.
    std::shared_ptr<PrefabInfoWithInitializer> Spark(const AssetOwner& owner, Engine::Node* parent = nullptr)
    {
        return std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
            PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Spark"), &GetPrefabInfoWithInitializer,
                                                 nullptr, owner, parent, LoadObjType::Prefab, true));
    }
    CountingInitializer* Counter(const std::shared_ptr<PrefabInfoWithInitializer>& info)
    {
        return dynamic_cast<CountingInitializer*>(info->m_Initializer);
    }
};

TEST_F(InstancePoolsTest, TheLastReturnedIsReusedFirstUnderItsNewParent)
{
    Owner owner;
    Engine::Node* parent = Engine::Node::Create("Parent");
    parent->GetTransform().SetLocalPosition({5, 0, 0});
    auto a = Spark(&owner);
    auto b = Spark(&owner);
    ASSERT_TRUE(a && b);
    // With no parent given, an instance hangs under the active buffer node.
    EXPECT_EQ(a->m_GameObject->Parent(), PrefabManager::ActiveBuffer());
    // The changed scale must be back at 1 on the next hand-out, or one user's settings would reach
    // the next.
    a->m_GameObject->GetTransform().SetLocalScale({3, 3, 3});
    a->ReturnPrefab(&owner);
    // b goes back last, so it has to come out first: parked as a, b and served as b, a.
    b->ReturnPrefab(&owner);
    EXPECT_EQ(b->m_GameObject->Parent(), PrefabManager::InactiveBuffer());
    EXPECT_FALSE(b->m_GameObject->ActiveInHierarchy());
    EXPECT_EQ(Spark(&owner, parent), b);
    auto again = Spark(&owner, parent);
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->m_GameObject->Parent(), parent);
    EXPECT_EQ(a->m_GameObject->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(a->m_MainPrefab, b->m_MainPrefab); // one pool, two instances made from its prototype
}

TEST_F(InstancePoolsTest, OnlyTheRecordedOwnerCanGiveItBack)
{
    LogCapture log;
    Owner owner, stranger;
    auto info = Spark(&owner);
    int notices = 0;
    info->m_Initializer->m_DestroyCallback.Add(&notices, [&](PrefabInfoInitializer*) { ++notices; });
    info->m_Initializer->ReturnPrefab(AssetOwner(&stranger));
    EXPECT_TRUE(info->IsHandedOut());
    EXPECT_EQ(notices, 1); // the one-shot notice runs even for a refused return, and is gone afterwards
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Cancel Return: Owner was changed."), 1);
    // The refused return has left the instance on the pool's list of active ones.
    EXPECT_EQ(info->m_MainPrefab->m_ActivatedPrefabs.size(), 1u);
    info->m_Initializer->ReturnPrefab(AssetOwner(&owner));
    EXPECT_FALSE(info->IsHandedOut());
    EXPECT_EQ(notices, 1);
    // Returned once, it refuses its former owner: the recorded owner is now none.
    info->ReturnPrefab(&owner);
    // A second entry in this list would let two later requests share one instance.
    EXPECT_EQ(info->m_MainPrefab->m_DisabledPrefabs.size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Cancel Return"), 2);
}

TEST_F(InstancePoolsTest, AnInstanceReturnedEarlyAndHandedOutAgainOutlivesItsOldTimer)
{
    Owner first, second;
    auto info = Spark(&first);
    CountingInitializer* counter = Counter(info);
    counter->ReturnPrefab(0.5f); // a timer for the first hand-out
    info->ReturnPrefab(&first);  // given back early
    // It must be the same instance, since only then could the first owner's timer hit the second
    // owner.
    EXPECT_EQ(Spark(&second), info);
    // Half a second runs out between the 14th and the 16th step, as the end of this test shows, so
    // 30 steps are well past the old timer.
    Step(30);
    EXPECT_TRUE(info->IsHandedOut());
    EXPECT_TRUE(info->m_Owner == AssetOwner(&second));
    // Its own delayed return still works.
    counter->ReturnPrefab(0.5f);
    // Closes in on the deadline from both sides: still out after 14 steps, back after 16.
    Step(14);
    EXPECT_TRUE(info->IsHandedOut());
    Step(2);
    EXPECT_FALSE(info->IsHandedOut());
}

TEST_F(InstancePoolsTest, ShortDelaysReturnAtOnceAndStartsRunOncePerLiveHandOut)
{
    Owner owner;
    auto info = Spark(&owner);
    CountingInitializer* counter = Counter(info);
    // A delay this short starts no timer: the instance is parked before the call returns, without
    // a step.
    counter->ReturnPrefab(0.005f);
    EXPECT_FALSE(info->IsHandedOut());
    EXPECT_EQ(counter->parked, 1);
    // Handed out twice in one frame: only the live hand-out starts, at the end of the frame.
    Spark(&owner);
    info->ReturnPrefab(&owner);
    Spark(&owner);
    EXPECT_EQ(counter->starts, 0);
    Step();
    // Three hand-outs in all, but two had ended before the frame did, so only one start runs.
    EXPECT_EQ(counter->starts, 1);
}

TEST_F(InstancePoolsTest, DestroyingReturnsAndInstancesDestroyedElsewhere)
{
    LogCapture log;
    Owner owner;
    auto delayed = Spark(&owner);
    // With this setting a return switches the instance off but does not park it, so the next
    // request must get a different one.
    delayed->m_ReturnBehaviour = ReturnBehaviour::DestroyWithDelay;
    delayed->ReturnPrefab(&owner);
    EXPECT_FALSE(delayed->m_GameObject->ActiveSelf());
    EXPECT_NE(Spark(&owner), delayed);

    Engine::Node* parent = Engine::Node::Create("Doomed");
    auto orphan = Spark(&owner, parent);
    // Destroying the parent takes the handed-out child with it, and the step lets the destruction
    // take effect before the return.
    Engine::Node::Destroy(parent);
    Step();
    // The handle outlives its node, so this return finds nothing to park and logs an error.
    orphan->ReturnPrefab(&owner);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "***ERROR: Prefab was destroyed"), 1);
    const auto& pool = *orphan->m_MainPrefab;
    // A destroyed instance on the free list would be served to the next request, which the last
    // check tries as well.
    EXPECT_EQ(std::count(pool.m_DisabledPrefabs.begin(), pool.m_DisabledPrefabs.end(), orphan), 0);
    EXPECT_NE(Spark(&owner), orphan);
}

TEST_F(InstancePoolsTest, UnpooledCopiesAndMissingAssets)
{
    LogCapture log;
    Engine::Node* parent = Engine::Node::Create("Parent");
    // The closing false asks for a copy outside the pools: each request makes a new one, and its
    // m_MainPrefab stays null. The parent node serves as the owner too.
    auto one = PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Plain"), nullptr, nullptr, parent, parent,
                                                    LoadObjType::Prefab, false);
    auto two = PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Plain"), nullptr, nullptr, parent, parent,
                                                    LoadObjType::Prefab, false);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->m_MainPrefab, nullptr);
    // An unpooled copy with an initializer starts at the end of the frame too.
    auto copy = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
        PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Spark"), &GetPrefabInfoWithInitializer, nullptr,
                                             parent, parent, LoadObjType::Prefab, false));
    ASSERT_NE(copy, nullptr);
    Step();
    EXPECT_EQ(Counter(copy)->starts, 1);

    // The group is loaded but has no such entry, so the answer is null with two log lines, one
    // naming the asset and one naming its group as well.
    EXPECT_EQ(PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Nothing"), nullptr, nullptr, nullptr,
                                                   nullptr, LoadObjType::Prefab, true),
              nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ">>no IP Nothing"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Inst Prefabs not found in Effects name = Nothing"), 1);
}

TEST_F(InstancePoolsTest, AddressSettingsAlsoReachARequestThatWaitsForItsGroup)
{
    WriteBundle("Visual", {{"Number", "initializer"}, {"Bare", "node"}});
    AssetPathInfo address("Visual", "Number");
    // The three settings belong to the address, so they must still be applied when the instance is
    // made long after the call.
    address.m_Scale = 2.0f;
    address.m_VerticalOffset = 1.5f;
    address.m_LifeTime = 3.0f;
    std::shared_ptr<PrefabInfo> served;
    Owner owner;
    // Visual is not loaded at this point, so the call returns null and the instance arrives
    // through the callback.
    EXPECT_EQ(PrefabManager::GetInstantiatedPrefabFromAssetInfo(
                  address, &GetPrefabInfoWithInitializer,
                  [&](const AssetPathInfo&, const std::shared_ptr<PrefabInfo>& info) { served = info; }, &owner,
                  nullptr),
              nullptr);
    ASSERT_TRUE(StepUntil([&] { return served != nullptr; }));
    auto* object = dynamic_cast<PrefabInfoWithInitializer*>(served.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->m_GameObject->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(object->m_GameObject->GetTransform().LocalPosition(), glm::vec3(0.0f, 1.5f, 0.0f));
    EXPECT_FLOAT_EQ(dynamic_cast<CountingInitializer*>(object->m_Initializer)->lifeTime, 3.0f);

    // A lifetime on an instance that cannot give itself back is logged and ignored.
    LogCapture log;
    // Bare has no initializer that could accept a lifetime.
    AssetPathInfo bare("Visual", "Bare");
    bare.m_LifeTime = 2.0f;
    // The first request has loaded the group, so this one is served directly and needs no
    // callback.
    EXPECT_NE(PrefabManager::GetInstantiatedPrefabFromAssetInfo(bare, nullptr, nullptr, &owner, nullptr), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "is ignored"), 1);
}

} // namespace

namespace
{

TEST_F(InstancePoolsTest, AnAnimatorHandleFindsTheFirstAnimatorBelowTheInstance)
{
    Owner owner;
    const auto get = [&](const char* name)
    {
        return std::dynamic_pointer_cast<PrefabInfoAnimator>(
            PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", name), &GetPrefabInfoAnimator, nullptr,
                                                 &owner, nullptr, LoadObjType::Prefab, true));
    };
    const auto monster = get("Monster");
    ASSERT_TRUE(monster);
    ASSERT_NE(monster->m_Animator, nullptr);
    // The template's Body is an inactive child, so the search has to go below the root and include
    // inactive nodes.
    EXPECT_EQ(&monster->m_Animator->GetNode(), monster->m_GameObject->Find("Body"));
    const auto plain = get("Plain");
    ASSERT_TRUE(plain);
    // A missing animator is no failure: the handle is still served, and its user has to test
    // m_Animator.
    EXPECT_EQ(plain->m_Animator, nullptr);
}

} // namespace
