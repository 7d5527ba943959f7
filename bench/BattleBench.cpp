// Battles without a window: one frame of five against five, and whole battles in the balance harness's fast mode.
// They read the test fixtures' lists: the species of the skill-action tests, whose skills use every action kind.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/time/BrindleRandom.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace
{

// The path is relative to the fixtures folder. A missing file throws here, so a bench cannot go on
// to time a battle with empty lists.
Game::JsonValue ReadFixture(const std::string& path)
{
    std::ifstream file(std::string(ORV_TEST_FIXTURES) + "/" + path);
    if (!file)
        throw std::runtime_error("no fixture " + path);
    return Game::JsonValue::parse(file);
}

// Stands where the scene would be. It gives the battle fixed answers and stores the two things the
// battle reports back, the winner and the requests for a cast, for BattleBenchSetup to poll.
class BenchHost : public IBattleHost
{
public:
    Game::Main::EventManager* GetEventManager() override { return &m_Bus; }
    int GetTeamSlotsCount(int) override { return 5; }
    Engine::Node* GetTeamSlotTransform(int, int) override { return nullptr; }
    int GetLineNumberForSlot(int, int slot) override { return slot < 3 ? 1 : 2; }
    glm::vec3 GetTeamCastPoint(int team) override { return {0, 0, team == 0 ? -5.0f : 5.0f}; }
    float GetFrameDeltaTime() override { return Engine::Time::STEP; }
    float GetLastDeltaTime() override { return Engine::Time::STEP; }
    bool IsFastMode() override { return m_FastMode; }
    void MatchIsOver(int victoryTeam, bool) override { m_Winner = victoryTeam; }
    // The request is only queued. Tick starts the cast later, once the battle is ready, and not
    // from inside the battle's own call.
    void SuperAttackWasRequested(MonsterOnTheField& monster) override { m_Casting.push_back(&monster); }

    VeskNet::VeskNetEventsManager m_Bus;
    bool m_FastMode = false;
    // -1 means that the battle is still running; the team numbers are 0 and 1.
    int m_Winner = -1;
    std::vector<MonsterOnTheField*> m_Casting;
};

// An empty component, there only so that RoutineHost has something on a node to run routines on.
class Host : public Engine::Component
{
};

/// The lists, a world with a routine host and a battle of five against five.
class BattleBenchSetup
{
public:
    // The order matters: the world is emptied before the routine host's node is created in it, and
    // grades, monsters and skills are loaded before Place creates monsters by name. Time comes
    // from a manual clock, which moves only when Frame advances it.
    explicit BattleBenchSetup(bool fast)
    {
        Engine::World::Reset();
        m_Clock = std::make_shared<Engine::ManualClock>(1767225600);
        Engine::Time::SetClock(m_Clock);
        Engine::Time::Reset();
        Engine::Random::Seed(1);
        BrindleRandom::Reset();
        MonstersManager::Reset();
        SkillCatalogue::Reset();
        BasicParams::InitParams(
            Game::Models::BasicParamsConverter::ReadJson(ReadFixture("battle/fixtures/basic.json")));
        MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadFixture("player/fixtures/grades.json")));
        MonstersManager::PrepareMonsters(
            *Game::Models::ReadMonsterMetaList(ReadFixture("battle/fixtures/action_monsters.json")));
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(ReadFixture("battle/fixtures/action_skills.json")));
        RoutineHost::Set(Engine::Node::Create("Animations")->AddComponent<Host>());
        BattleManager::Reset();
        m_Host.m_FastMode = fast;
        m_Battle = std::make_unique<BattleManager>(m_Host);
        m_Battle->SetAutoBattle(true);
        // ChangeAutoPlay takes no value, so it is called only when autoplay is off.
        if (!m_Battle->IsAutoPlay())
            m_Battle->ChangeAutoPlay();
        Place();
    }

    // The teams and the battle go first, while the lists and the world they were built from still
    // exist. The routine host is cleared before World::Reset, so it does not keep a component of a
    // world that is gone.
    ~BattleBenchSetup()
    {
        m_Battle->ClearTeam(0);
        m_Battle->ClearTeam(1);
        m_Battle.reset();
        RoutineHost::Set(nullptr);
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        Engine::World::Reset();
    }

    // Runs once, from the constructor. Later battles reuse these armies through NextBattleIfOver.
    // The sides share four species and differ in one, Blaster_Fire against Shade_Fire.
    void Place()
    {
        static const char* TEAMS[2][5] = {{"Striker_Fire", "Guard_Fire", "Leaper_Fire", "Healer_Fire", "Blaster_Fire"},
                                          {"Shade_Fire", "Guard_Fire", "Striker_Fire", "Healer_Fire", "Leaper_Fire"}};
        for (int team = 0; team < 2; ++team)
        {
            std::vector<MyMonster*> army;
            for (const char* name : TEAMS[team])
                army.push_back(MyMonster::CreateMonster(name, 3, 10, GeneralQuality::Common, 0, nullptr));
            m_Battle->PlaceArmy(team, army);
        }
        m_Battle->MatchIsAboutToStart();
        m_Host.m_Winner = -1;
    }

    /// Starts the casts the hub would start, then ticks.
    void Tick()
    {
        // The exchange empties the queue before the loop, so a request raised during a cast lands
        // in the new queue and does not change the vector being walked. A monster no longer
        // activated loses its request.
        if (!m_Host.m_Casting.empty() && m_Battle->IsReadyForReset())
            for (MonsterOnTheField* monster : std::exchange(m_Host.m_Casting, {}))
                if (monster->IsActivated())
                    monster->CheckForSuperAttackPerformance(m_Battle.get());
        // Both conditions are tested again because the casts above may have queued more requests
        // or made the battle busy. Until they clear, the battle's own time stands still.
        if (m_Host.m_Casting.empty() && m_Battle->IsReadyForReset())
            m_Battle->UpdateBattleManager(1.0f);
    }

    /// After a won battle everyone comes back for the next.
    void NextBattleIfOver()
    {
        if (m_Host.m_Winner < 0 || !m_Battle->IsReadyForReset())
            return;
        m_Battle->PrepareForReset(false);
        m_Battle->ResetMatch();
        m_Battle->MatchIsAboutToStart();
        m_Host.m_Winner = -1;
    }

    // The clock advances before the world steps, so the routines see the new time. A finished
    // battle is restarted last, which keeps every measured frame inside a battle.
    void Frame()
    {
        Tick();
        m_Clock->Advance(Engine::Time::STEP);
        Engine::World::Get().Step();
        NextBattleIfOver();
    }

    std::shared_ptr<Engine::ManualClock> m_Clock;
    BenchHost m_Host;
    std::unique_ptr<BattleManager> m_Battle;
};

/// One frame of a running battle: the tick, the skill routines and the frame loop, nothing drawn.
void BM_FrameBattle(benchmark::State& state)
{
    BattleBenchSetup setup(false);
    // The count is static and runs on from one bench to the next, so only the difference belongs
    // to this run.
    const int startCount = AttackLogic::AttackCount;
    for (auto _ : state)
        setup.Frame();
    state.counters["skills"] = AttackLogic::AttackCount - startCount;
}
BENCHMARK(BM_FrameBattle)->Name("Frame/Battle")->Unit(benchmark::kMicrosecond);

/// Whole battles as the balance harness plays them: skills at once, many ticks a frame. Items are skill uses.
void BM_BattleFast(benchmark::State& state)
{
    BattleBenchSetup setup(true);
    const int startCount = AttackLogic::AttackCount;
    int battles = 0;
    for (auto _ : state)
    {
        // Neither the clock nor the world is stepped here, so the battle has to reach its end on
        // ticks alone. That is why the setup asks for fast mode.
        while (setup.m_Host.m_Winner < 0)
            setup.Tick();
        ++battles;
        setup.NextBattleIfOver();
    }
    state.SetItemsProcessed(AttackLogic::AttackCount - startCount);
    state.counters["battles"] = battles;
}
BENCHMARK(BM_BattleFast)->Name("Battle/Fast")->Unit(benchmark::kMillisecond);

} // namespace
