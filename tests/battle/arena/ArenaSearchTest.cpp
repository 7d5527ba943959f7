/*
 * Drives ArenaManager through arena searches in stepped time and checks what it asks of its host,
 * in which order, and how it picks opponent names. The test host turns each interface call into a
 * string, so a whole search reads as one list. RoutineHost must hold a component before a search
 * starts, which the fixture sees to, and the waits move on only as a test steps the world.
 */
#include "battle/arena/ArenaManager.h"
#include "battle/arena/IArenaHost.h"
#include "engine/core/Node.h"
#include "foundation/assets/RoutineHost.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace
{

/// Records what the search asked of the hub and the screens.
class TestArenaHost : public IArenaHost
{
public:
    std::vector<std::string> calls;
    void SetWaitingArena(bool waiting) override { calls.push_back(waiting ? "panel on" : "panel off"); }
    void StartArenaBattle() override { calls.push_back("battle"); }
    void ShowBattleTextOnTheScreen(const std::string& text) override { calls.push_back("name " + text); }
    int Battles() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "battle")); }
};

class HostComponent : public Engine::Component
{
};

class ArenaSearchTest : public WorldFixture
{
protected:
    TestArenaHost host;

    void SetUp() override
    {
        WorldFixture::SetUp();
        RoutineHost::Set(Engine::Node::Create("Animations")->AddComponent<HostComponent>());
    }
    void TearDown() override
    {
        // RoutineHost is static state, so it is emptied here and the component does not carry over
        // into the next test.
        RoutineHost::Set(nullptr);
        WorldFixture::TearDown();
    }
    // Thirty steps make a second, so 2.9 becomes 87 steps.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 30.0f)); }
};

TEST_F(ArenaSearchTest, ASearchStartsTheBattleAfterThreeToFiveSeconds)
{
    ArenaManager arena(host, std::string("Brakka"));
    arena.StartArenaSearch();
    EXPECT_TRUE(arena.LookingForArena());
    EXPECT_EQ(host.calls, std::vector<std::string>{"panel on"});
    Seconds(2.9f);
    EXPECT_EQ(host.Battles(), 0);
    // 87 and 66 steps add up to 5.1 seconds, just past the longest wait.
    Seconds(2.2f);
    ASSERT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(host.calls[1], "battle");
    EXPECT_TRUE(host.calls[2] == "name Brakka" || host.calls[2].starts_with("name Zediviv")) << host.calls[2];
    EXPECT_EQ(host.calls[3], "panel off");
    EXPECT_FALSE(arena.LookingForArena());
}

TEST_F(ArenaSearchTest, ACancelledSearchStartsNothing)
{
    ArenaManager arena(host, std::string("Brakka"));
    arena.StartArenaSearch();
    Seconds(1.0f);
    arena.CancelArena();
    EXPECT_EQ(host.calls.back(), "panel off"); // at once
    // Longer than the longest wait, so the cancelled search has had its chance to fire.
    Seconds(6.0f);
    EXPECT_EQ(host.Battles(), 0);
    EXPECT_FALSE(arena.LookingForArena());

    // A new search before the first wait runs out: the first wait starts the match, the second finds none.
    arena.StartArenaSearch();
    Seconds(1.0f);
    arena.CancelArena();
    arena.StartArenaSearch();
    Seconds(12.0f);
    EXPECT_EQ(host.Battles(), 1);

    // A manager that is gone leaves its waits nothing to start.
    {
        ArenaManager gone(host, std::string("Brakka"));
        gone.StartArenaSearch();
    }
    // The manager was destroyed with its wait still pending, which now runs out.
    Seconds(6.0f);
    EXPECT_EQ(host.Battles(), 1);
}

TEST_F(ArenaSearchTest, OpponentNames)
{
    ArenaManager listed(host, std::string("Brakka\r\nQuillon\n\nLumi"));
    // Only the line feed separates names: the carriage return stays on the first one and the blank
    // line counts as a name.
    EXPECT_EQ(listed.PlayerNames(), (std::vector<std::string>{"Brakka\r", "Quillon", "", "Lumi"}));
    int fromList = 0;
    // At 70 % the mean is 140 with a standard deviation of about 6.5, so both bounds lie more than
    // four deviations away.
    for (int i = 0; i < 200; ++i)
    {
        const std::string name = listed.ChooseOpponentName();
        if (name.starts_with(ArenaManager::NumberedNamePrefix))
        {
            // The digits follow the seven letters of the prefix.
            const int number = std::stoi(name.substr(7));
            EXPECT_GE(number, 1);
            EXPECT_LT(number, ArenaManager::NumberedNameEnd);
        }
        else
            ++fromList;
    }
    EXPECT_GT(fromList, 110); // 70 % of 200
    EXPECT_LT(fromList, 170);

    ArenaManager none(host, std::nullopt);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(none.ChooseOpponentName().starts_with(ArenaManager::NumberedNamePrefix));
    // An empty text is still a list, holding one empty name, unlike the absent list above.
    ArenaManager empty(host, std::string());
    EXPECT_EQ(empty.PlayerNames(), std::vector<std::string>{""});
}

} // namespace
