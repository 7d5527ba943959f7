/*
 * Raises events on a bus and checks who is called and in which order: after removals, with
 * duplicates, when listeners change the lists or raise again, when one throws, and when one raise
 * serves two lists. Listeners append marks to a shared string, so one comparison proves both the
 * calls and their order; the scene object test counts calls instead. A listener is filed under an
 * owner address, which is why unrelated addresses such as &log and &bus can stand in as owners.
 */
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "foundation/events/VeskNetEventsManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace
{

using Bus = VeskNet::VeskNetEventsManager;

// A listener with named methods, for registering by member pointer. Several recorders write to the
// same log, told apart by their id.
struct Recorder
{
    std::string* log;
    char id;
    void OnDay(int) { log->push_back(id); }
    void OnPowerUp(MyMonster*) { log->push_back(id); }
};

// GoogleTest builds a new fixture for each test, so no listener or mark carries over from one test
// to the next.
struct BusTest : ::testing::Test
{
    Bus bus;
    std::string log;
};

TEST_F(BusTest, ListenersRunOldestFirstAndRemovalKeepsTheOrderOfTheRest)
{
    Recorder a{&log, 'a'}, b{&log, 'b'}, c{&log, 'c'};
    bus.AddDayChangedListener(&a, &Recorder::OnDay);
    bus.AddDayChangedListener(&b, &Recorder::OnDay);
    bus.AddDayChangedListener(&c, &Recorder::OnDay);
    bus.OnDayChanged(1);
    bus.RemoveDayChangedListener(&b, &Recorder::OnDay);
    bus.OnDayChanged(2);
    // The first raise gives "abc"; with b gone the second adds "ac".
    EXPECT_EQ(log, "abcac");
}

TEST_F(BusTest, DuplicatesAreCalledTwiceAndOneRemovalTakesTheLatest)
{
    Recorder a{&log, 'a'}, b{&log, 'b'};
    bus.AddDayChangedListener(&a, &Recorder::OnDay);
    bus.AddDayChangedListener(&b, &Recorder::OnDay);
    bus.AddDayChangedListener(&a, &Recorder::OnDay);
    // The list is a, b, a here. Taking the latest leaves a, b and the log "ab"; taking the oldest
    // would give "ba".
    bus.RemoveDayChangedListener(&a, &Recorder::OnDay);
    bus.OnDayChanged(1);
    EXPECT_EQ(log, "ab");
    // Absent listeners and empty lists: nothing happens, no error.
    Recorder stranger{&log, 'x'};
    bus.RemoveDayChangedListener(&stranger, &Recorder::OnDay);
    bus.RemoveSyncListener(&log);
    bus.OnSync();
    // An empty function is accepted, and the raise after it must neither call it nor throw.
    bus.AddSyncListener(&log, {});
    bus.OnSync();
    EXPECT_EQ(log, "ab");
}

TEST_F(BusTest, ChangesDuringARaiseShowOnlyInLaterRaises)
{
    Recorder late{&log, 'l'};
    const void* self = &log;
    // Filed under a bare address, so the removal inside needs only the owner and no method.
    bus.AddDayChangedListener(self,
                              [&](int)
                              {
                                  log.push_back('s');
                                  bus.RemoveDayChangedListener(self); // itself, during the raise
                                  bus.AddDayChangedListener(&late, &Recorder::OnDay);
                              });
    Recorder after{&log, 'a'};
    bus.AddDayChangedListener(&after, &Recorder::OnDay);
    bus.OnDayChanged(1);
    // The late listener was added during this raise and stays out of it, while the one behind the
    // removed listener still gets its turn.
    EXPECT_EQ(log, "sa");
    log.clear();
    bus.OnDayChanged(2);
    // The list is now after, late, because the addition went to the end.
    EXPECT_EQ(log, "al");
}

TEST_F(BusTest, ARaiseInsideARaiseRunsToItsEndFirst)
{
    bus.AddSyncListener(&log,
                        [&]
                        {
                            log.push_back('1');
                            bus.OnDayChanged(3);
                            log.push_back('2');
                        });
    bus.AddDayChangedListener(&log, [&](int day) { log += std::to_string(day); });
    bus.AddSyncListener(&bus, [&] { log.push_back('3'); });
    bus.OnSync();
    // The first sync listener writes 1, its nested raise writes the day 3, then it writes 2. Only
    // then does the second sync listener write the last 3.
    EXPECT_EQ(log, "1323");
}

TEST_F(BusTest, AThrowingListenerEndsTheRaiseAndReachesTheRaiser)
{
    bus.AddWrongContextListener(&log, [&] { log.push_back('a'); });
    // The third listener sits behind this one and must not run, so the log stays at "a".
    bus.AddWrongContextListener(&bus, [] { throw std::runtime_error("listener failed"); });
    bus.AddWrongContextListener(&log, [&] { log.push_back('c'); });
    EXPECT_THROW(bus.OnWrongContext(), std::runtime_error);
    EXPECT_EQ(log, "a");
}

TEST_F(BusTest, CompoundRaisesReachBothListsInTheirOrder)
{
    bus.AddMonsterPowerUpListener(&log, [&](MyMonster*) { log += "plain;"; });
    bus.AddMonsterPowerUpWithPreviousStateListener(&log, [&](MyMonster*, int level, int count)
                                                   { log += "previous " + std::to_string(level + count) + ";"; });
    // The level and count add up to 6. The list with the previous state runs before the plain one,
    // although the plain listener was registered first.
    bus.MonsterPowerUpWithPreviousState(nullptr, 4, 2);

    bus.AddNewScrollMonsterWasSummonedListener(&log, [&](const Game::Main::MonsterList& list, Summon*)
                                               { log += "scroll " + std::to_string(list.size()) + ";"; });
    bus.AddNewMonsterWasSummonedListener(&log, [&](const Game::Main::MonsterList&) { log += "summon;"; });
    Game::Main::MonsterList summoned(3, nullptr);
    // The plain summon list goes first here and the scroll list second, again regardless of the
    // order of registration.
    bus.NewScrollMonsterWasSummoned(summoned, nullptr);
    bus.NewMonsterWasSummoned(summoned); // a single given monster reaches only the plain list

    bus.AddBundleWasBoughtListener(&log, [&](ShopBundle*) { log += "bundle;"; });
    bus.ProductWasBought2(nullptr, nullptr); // an empty first list does not stop the second
    bus.AddProductWasBought2Listener(&log, [&](ShopBundle*, PlayerInfo*) { log += "bought;"; });
    bus.ProductWasBought2(nullptr, nullptr);

    EXPECT_EQ(log, "previous 6;plain;summon;scroll 3;summon;bundle;bought;bundle;");
}

TEST_F(BusTest, StatisticsListenersHearOnlyTheirArity)
{
    // The lambda's parameters pick the overload, and so the list it joins. The second raise joins
    // "level", "/", "7" and 2 into "level/72".
    bus.AddStatChangedListener(&log, [&](const std::string& key, int value) { log += key + std::to_string(value); });
    bus.AddStatChangedListener(&log, [&](const std::string& a, const std::string& b, int value)
                               { log += a + "/" + b + std::to_string(value); });
    bus.OnStatChanged("wins", 3);
    bus.OnStatChanged("level", "7", 2);
    EXPECT_EQ(log, "wins3level/72");
}

TEST_F(BusTest, TheProfileSlotStartsEmpty)
{
    EXPECT_EQ(bus.m_PlayerInfo, nullptr);
}

} // namespace

namespace
{

// Needed only as an owner that belongs to the scene and can be destroyed with its node.
struct Screen : Engine::Component
{
};

TEST(BusOwners, AFunctionFiledUnderADestroyedSceneObjectIsNeverCalled)
{
    Bus bus;
    int calls = 0;
    {
        Engine::World::Reset();
        Engine::Node* node = Engine::Node::Create("Screen");
        Screen* screen = node->AddComponent<Screen>();
        bus.AddDayChangedListener(screen, [&](int) { ++calls; });
        bus.OnDayChanged(1);
        Engine::Node::Destroy(node);
        bus.OnDayChanged(2); // destroyed this frame: already silent
        // Moves the world on past the frame of the destruction, so the third raise checks that the
        // listener stays silent afterwards too.
        Engine::World::Get().Step();
        bus.OnDayChanged(3);
        Engine::World::Reset();
    }
    EXPECT_EQ(calls, 1);
}

} // namespace
