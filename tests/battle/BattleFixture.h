#pragma once

// A whole battle without a window: the fixture lists installed, a stand-in host with five slots a side (three in
// the front line, two behind), a routine host for skill timelines, and a loop that steps frames as the hub does.

#include "battle/field/IUnitBar.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/time/BrindleRandom.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "presentation/camera/CameraTracker.h"
#include "support/FakeUnitBar.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BattleTest
{

using Orv::Test::FakeUnitBar;

inline Game::JsonValue ReadJsonFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("no fixture " + path);
    return Game::JsonValue::parse(file);
}

inline Game::JsonValue BattleFixtureJson(const std::string& name)
{
    return ReadJsonFile(std::string(ORV_BATTLE_FIXTURES) + "/" + name);
}

/// The hub as far as the battle needs it.
class FakeHost : public IBattleHost
{
public:
    static constexpr int SLOTS = 5;

    Game::Main::EventManager* GetEventManager() override { return &m_Bus; }
    int GetTeamSlotsCount(int) override { return SLOTS; }
    Engine::Node* GetTeamSlotTransform(int, int) override { return nullptr; }
    int GetLineNumberForSlot(int, int slot) override { return slot < 3 ? 1 : 2; }
    glm::vec3 GetTeamCastPoint(int team) override { return {0, 0, team == 0 ? -5.0f : 5.0f}; }
    float GetFrameDeltaTime() override { return Engine::Time::STEP; }
    float GetLastDeltaTime() override { return Engine::Time::STEP; }
    bool IsFastMode() override { return m_FastMode; }
    bool IsIdleMode() override { return m_IdleMode; }
    /// As the hub answers: a move of the camera rig, when there is one, holds the steps.
    bool AreAnyCameraAnimations() override { return CameraTracker::AreAnyAnimations(); }
    void MatchIsOver(int victoryTeam, bool) override
    {
        if (!m_Winner)
            m_Winner = victoryTeam;
    }
    void SuperAttackWasRequested(MonsterOnTheField& monster) override { m_Casting.push_back(&monster); }
    IUnitBar* MakeUnitBar() override
    {
        if (!m_MakeBars)
            return nullptr;
        m_Bars.push_back(std::make_unique<FakeUnitBar>());
        return m_Bars.back().get();
    }

    bool HasScreens() override { return m_MakeBars; }
    IUnitBar* GetBossHPBar() override
    {
        FakeUnitBar* bar = &m_BossBars[std::min<std::size_t>(m_BossIndex++, 1)];
        return bar;
    }
    void ResetBossIndex() override { m_BossIndex = 0; }

    bool m_MakeBars = false;
    FakeUnitBar m_BossBars[2];
    std::size_t m_BossIndex = 0;
    std::vector<std::unique_ptr<FakeUnitBar>> m_Bars;

    VeskNet::VeskNetEventsManager m_Bus;
    std::optional<int> m_Winner;
    bool m_FastMode = false;
    bool m_IdleMode = false;
    /// Casts the hub starts once no monster acts.
    std::vector<MonsterOnTheField*> m_Casting;
};

class RoutineHostComponent : public Engine::Component
{
};

class BattleFixture : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        MonstersManager::Reset();
        SkillCatalogue::Reset();
        const std::string player = ORV_PLAYER_FIXTURES;
        BasicParams::InitParams(Game::Models::BasicParamsConverter::ReadJson(BattleFixtureJson("basic.json")));
        if (!MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadJsonFile(player + "/grades.json"))) ||
            !MonstersManager::PrepareMonsters(
                *Game::Models::ReadMonsterMetaList(ReadJsonFile(player + "/monsters.json"))))
            throw std::runtime_error("the fixture lists do not install");
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(BattleFixtureJson("skills.json")));
        m_RoutineHost = Engine::Node::Create("Animations")->AddComponent<RoutineHostComponent>();
        RoutineHost::Set(m_RoutineHost);
        BattleManager::Reset();
        m_Battle = std::make_unique<BattleManager>(m_Host);
        m_Battle->SetAutoBattle(true);
    }

    void TearDown() override
    {
        m_Battle.reset();
        RoutineHost::Set(nullptr);
        SkillCatalogue::Reset();
        MonstersManager::Reset();
        WorldFixture::TearDown();
    }

    static MyMonster* Make(const std::string& name, int grade = 3, int level = 5)
    {
        return MyMonster::CreateMonster(name, grade, level, GeneralQuality::Common, 0, nullptr);
    }

    /// One frame as the hub steps a battle: casts start once nobody acts, the tick waits for a running cast.
    void Frame() { Frame(m_Host); }
    /// The same for a battle made on another host.
    void Frame(FakeHost& host)
    {
        if (!host.m_Casting.empty() && m_Battle->IsReadyForReset())
        {
            auto casting = std::move(host.m_Casting);
            host.m_Casting.clear();
            for (MonsterOnTheField* monster : casting)
                if (monster->IsActivated())
                    monster->CheckForSuperAttackPerformance(m_Battle.get());
        }
        if (host.m_Casting.empty() && m_Battle->IsReadyForReset())
            m_Battle->UpdateBattleManager(1.0f);
        Step();
    }

    /// Frames until a side has won; the frames it took, or -1.
    int RunToTheEnd(int maxFrames = 30 * 600)
    {
        for (int frame = 0; frame < maxFrames; ++frame)
        {
            if (m_Host.m_Winner)
                return frame;
            Frame();
        }
        return -1;
    }

    FakeHost m_Host;
    std::unique_ptr<BattleManager> m_Battle;
    RoutineHostComponent* m_RoutineHost = nullptr;
};

/// Takes the acting monster off the field, mid-skill, as long as its team keeps another one. True when one left.
inline bool TakeOffAnActingMonster(BattleManager& battle)
{
    for (int team = 0; team < 2; ++team)
    {
        const auto& list = battle.GetFullTeam(team);
        const auto count = std::count_if(list.begin(), list.end(), [](auto* m) { return m != nullptr; });
        for (std::size_t slot = 0; slot < list.size() && count > 1; ++slot)
            if (list[slot] && list[slot]->DoIPerformAnyAction())
            {
                battle.ChangeMonster(team, static_cast<int>(slot), nullptr);
                return true;
            }
    }
    return false;
}

} // namespace BattleTest
