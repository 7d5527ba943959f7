/*
 * Checks how PrefabManager queues bundle loads: groups are read one at a time, and callbacks
 * waiting for the buffer fire once, when nothing is left to load. The tests step the world and
 * look at the queue length and the groups' loaded state between steps. Whether a load succeeds is
 * decided by writing the bundle file before the request, later, or not at all. Failed loads, the
 * player's retry, groups already in memory and repeated asset names all go through this same
 * queue.
 */
#include "foundation/assets/AssetFixture.h"

namespace
{

using BundleQueueTest = AssetFixture;

TEST_F(BundleQueueTest, TheBufferIsReadyInTheManagersFirstFrame)
{
    int prepared = 0;
    PrefabManager::PreparePrefabBuffer([&] { ++prepared; });
    // The call itself runs nothing; a new manager calls back during its first frame.
    EXPECT_EQ(prepared, 0);
    Step();
    EXPECT_EQ(prepared, 1);
    PrefabManager::PreparePrefabBuffer([&] { ++prepared; }); // a manager exists: at once
    EXPECT_EQ(prepared, 2);
}

TEST_F(BundleQueueTest, GroupsLoadOneAtATimeAndWaitingCallbacksFireOnceInOrder)
{
    WriteBundle("Effects", {{"Spark", "initializer"}});
    WriteBundle("World/Common", {{"Planet", "node"}});
    Manager();
    // Gets the manager's first frame out of the way, so that the later steps count only for the
    // loads.
    Step();
    std::string fired;
    Manager().PreloadGroup(AssetPathInfo("Effects", ""), true);
    Manager().PreloadGroup(AssetPathInfo("World/Common", ""), false);
    // Both callbacks wait for the whole queue, so they fire only after "World/Common", not after
    // "Effects".
    PrefabManager::WaitForBufferToLoad([&] { fired += "a"; });
    PrefabManager::WaitForBufferToLoad([&] { fired += "b"; });
    Step();
    // The first group is in flight; the second waits in the queue until it has arrived.
    EXPECT_EQ(Manager().QueuedRequests(), 1u);
    // Goes frame by frame, to see in each frame before the first group arrives that the second is
    // still queued.
    while (!Manager().IsGroupLoaded("Effects"))
    {
        EXPECT_EQ(Manager().QueuedRequests(), 1u);
        // A limit of one step may well run out. The assertion then still holds, provided the
        // second group has not overtaken the first.
        ASSERT_TRUE(StepUntil([&] { return Manager().IsGroupLoaded("Effects"); }, 1) ||
                    !Manager().IsGroupLoaded("World/Common"));
    }
    EXPECT_FALSE(Manager().IsGroupLoaded("World/Common"));
    ASSERT_TRUE(StepUntil([&] { return !fired.empty(); }));
    EXPECT_EQ(fired, "ab");
    EXPECT_TRUE(Manager().IsGroupLoaded("World/Common"));
    // Five more frames would show a callback that was kept after firing and ran again.
    Step(5);
    EXPECT_EQ(fired, "ab");
    PrefabManager::WaitForBufferToLoad([&] { fired += "c"; }); // ready: at once
    EXPECT_EQ(fired, "abc");
}

TEST_F(BundleQueueTest, InitLoadsTheFiveBaseGroupsAndNamesThePlanetAddressesBeforeCallingBack)
{
    const std::vector<std::string> groups = {"Effects", "Visual", "ClientOnlyGroup", "Story", "World/Common"};
    for (const std::string& group : groups)
        WriteBundle(group, {{"Thing", "node"}});
    Manager();
    Step();
    int ready = 0;
    Manager().InitPrefabManager([&] { ++ready; });
    EXPECT_TRUE(PrefabManager::IsLoadingAnything());
    // No frame has run since the call, so all five requests are still waiting.
    EXPECT_EQ(Manager().QueuedRequests(), groups.size());
    // Names count from one: index 0 is Group1 and index 19 is Group20. They are filled in by the
    // call itself, before a bundle has been read.
    EXPECT_EQ(Manager().m_AssetsPath[0].m_Name, "Group1_LOD1");
    EXPECT_EQ(Manager().m_AssetsPath[19].m_Name, "Group20_LOD1");
    EXPECT_EQ(Manager().m_AtmosphereMatPath.m_Name, "AtmosphereMat");
    ASSERT_TRUE(StepUntil([&] { return ready > 0; }));
    for (const std::string& group : groups)
        EXPECT_TRUE(Manager().IsGroupLoaded(group)) << group;
    Step(3);
    EXPECT_EQ(ready, 1);
}

TEST_F(BundleQueueTest, AMissingGroupIsTriedThreeTimesThenTheRetryReleasesTheWaitingCallbacksOnce)
{
    LogCapture log;
    Manager();
    Step();
    int ready = 0;
    // No Story bundle has been written yet, so every attempt up to the retry fails.
    Manager().PreloadGroup(AssetPathInfo("Story", ""), false);
    PrefabManager::WaitForBufferToLoad([&] { ++ready; });
    ASSERT_TRUE(StepUntil([&] { return !host.problems.empty(); }, 200));
    EXPECT_EQ(host.problems, std::vector<std::string>{"Story"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Couldn't load Bundle: "), 3);
    Step(60);
    EXPECT_EQ(host.problems.size(), 1u); // blocked until the player retries
    EXPECT_TRUE(PrefabManager::IsLoadingAnything());
    EXPECT_EQ(ready, 0);

    // The file must be there before the retry, so that the new series succeeds on its first
    // attempt.
    WriteBundle("Story", {{"Vize", "node"}});
    host.retry();
    host.retry(); // a second press while the series runs starts nothing more
    ASSERT_TRUE(StepUntil([&] { return ready > 0; }));
    Step(5);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Manager().IsGroupLoaded("Story"));
    // Still the three from the first series: neither the idle frames nor the second press added a
    // failed load.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Couldn't load Bundle: "), 3);
}

TEST_F(BundleQueueTest, ALoadedGroupIsServedWithoutTouchingItsFileAndTwoRequestsShareOneLoad)
{
    WriteBundle("Visual", {{"Gesture", "initializer"}});
    Manager();
    Step();
    std::vector<std::shared_ptr<PrefabInfo>> served;
    auto keep = [&](const AssetPathInfo&, const std::shared_ptr<PrefabInfo>& info) { served.push_back(info); };
    AssetPathInfo gesture("Visual", "Gesture");
    int owner = 0;
    // The group is not loaded yet, so both requests are answered later through keep.
    PrefabManager::GetInstantiatedPrefab(gesture, nullptr, keep, &owner, nullptr, LoadObjType::Prefab, true);
    PrefabManager::GetInstantiatedPrefab(gesture, nullptr, keep, &owner, nullptr, LoadObjType::Prefab, true);
    // A per-asset request does not hold back the buffer.
    EXPECT_FALSE(PrefabManager::IsLoadingAnything());
    ASSERT_TRUE(StepUntil([&] { return served.size() == 2; }));
    // One load serves both, but each request gets an instance of its own, since neither was given
    // back.
    EXPECT_NE(served[0], served[1]);

    // With the file gone a second read would fail and be logged, so a log without errors shows
    // that the group came from memory.
    std::filesystem::remove(folder / "visual.sd");
    LogCapture log;
    Manager().PreloadGroup(gesture, false);
    Step(2);
    EXPECT_FALSE(PrefabManager::IsLoadingAnything());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(BundleQueueTest, ARequestWithoutCallbackForAnUnloadedGroupOnlyWarns)
{
    LogCapture log;
    Manager();
    // The group is not loaded and no callback is given to serve later, so null is all the call can
    // answer.
    EXPECT_EQ(PrefabManager::GetDeathEffect(nullptr, nullptr), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Forgot to preload : Effects > Death_Effect > NO CALLBACK"), 1);
    // A load that nobody waits for is not queued either.
    EXPECT_EQ(Manager().QueuedRequests(), 0u);
}

TEST_F(BundleQueueTest, ARepeatedNameInAPreloadedGroupIsLoggedAndTheQueueGoesOn)
{
    // Both paths end in "Spark" but differ in kind: only the first carries an initializer, so the
    // instance tells which one won.
    WriteBundle("Effects", {{"a/Spark", "initializer"}, {"b/Spark", "node"}, {"Smoke", "node"}});
    WriteBundle("Visual", {{"Gesture", "node"}});
    LogCapture log;
    LoadGroup("Effects", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "holds the asset Spark twice"), 1);
    // A second group has to pass through the queue after the duplicate, which shows that the error
    // did not block it.
    LoadGroup("Visual");
    auto spark = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(
        PrefabManager::GetInstantiatedPrefab(AssetPathInfo("Effects", "Spark"), &GetPrefabInfoWithInitializer, nullptr,
                                             nullptr, nullptr, LoadObjType::Prefab, true));
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(spark->m_Initializer, nullptr); // the first one
}

} // namespace
