#pragma once

// A battle of the action fixture's species on a small planet: slot nodes on a sphere, models that arrive at once,
// and a stage that records what skills show.

#include "battle/BattleFixture.h"
#include "battle/field/IMonsterModel.h"
#include "battle/manager/IBattleStage.h"
#include "engine/core/Transform.h"
#include "foundation/assets/AssetPathInfo.h"
#include "player/monsters/MonsterMeta.h"

#include <map>

namespace BattleTest
{

// Keeps what the battle told a model without drawing anything. Setters whose effect no test reads
// do nothing.
class RecordingModel : public IMonsterModel
{
public:
    void PlaceUnderParent(const glm::vec3& local) override
    {
        // Here the position is local to the slot, while SetPositionForAnimation stores one
        // measured from the planet's centre. Both share m_Position, so the two counters tell which
        // kind of move came last.
        m_Position = local;
        ++m_Placed;
    }
    void SetVisible(bool visible) override { m_Visible = visible; }
    bool IsVisible() const override { return m_Visible; }
    void SetLocalScale(const glm::vec3&) override {}
    void SetLocalEulerAngles(const glm::vec3&) override {}
    void SetRenderLayer(int) override {}
    void ApplyElement(ElementType) override {}
    void SetRunningSpeed(float speed) override { m_Running = speed; }
    void PlayTakeDamage() override {}
    bool HasDeathAnimation() const override { return false; }
    void SetDeadPose(bool) override {}
    bool CanLookAtTargets() const override { return true; }
    void LookAlong(const glm::vec3&) override {}
    float GetHPBarHeight() const override { return 2; }
    glm::vec3 GetUp() const override { return {0, 1, 0}; }
    glm::vec3 GetLocalPosition() const override { return m_Position; }
    void SetPositionForAnimation(const glm::vec3& position, const glm::quat&) override
    {
        m_Position = position;
        ++m_Animated;
    }
    void ActivateTrigger(int) override { ++m_Triggers; }
    void SetBool(int, bool) override { ++m_Bools; }
    void Return() override {}
    Engine::Node* GetNode() const override { return m_Node; }

    Engine::Node* m_Node = nullptr;
    glm::vec3 m_Position{0.0f};
    int m_Placed = 0;
    int m_Animated = 0;
    int m_Triggers = 0;
    int m_Bools = 0;
    float m_Running = 0;
    bool m_Visible = true;
};

/// Every model arrives as soon as it is asked for.
class InstantLoader : public IModelLoader
{
public:
    void RequestModel(const Monster&, Loaded loaded) override
    {
        auto model = std::make_shared<RecordingModel>();
        model->m_Node = Engine::Node::Create("Model");
        // Stored before the callback runs. The callback comes inside RequestModel itself, and the
        // list keeps the model alive for the test after the battle lets go of it. The list is not
        // emptied between armies.
        m_Models.push_back(model);
        loaded(model);
    }
    std::vector<std::shared_ptr<RecordingModel>> m_Models;
};

class RecordingEffect : public ISkillEffect
{
public:
    bool IsHandedOut() const override { return m_HandedOut; }
    void PointAt(const glm::vec3& aim) override { m_Aim = aim; }
    bool HasCameraFollower() const override { return m_Follower; }
    void TurnFollower(float) override {}
    void StartFollowerCameraAnimation() override { ++m_FollowerStarts; }

    // Tests clear this to act out an effect that has gone back while a skill still holds it.
    bool m_HandedOut = true;
    bool m_Follower = false;
    int m_FollowerStarts = 0;
    std::optional<glm::vec3> m_Aim;
};

struct LaunchedBall
{
    glm::vec3 from, to;
    float flightTime;
    double launchedAt;
};

class RecordingStage : public IBattleStage
{
public:
    int PlayCameraAnimation(Engine::Node*, CameraAnimation animation) override
    {
        m_Moves.push_back(animation);
        // The count after adding serves as the handle, so the first move gets 1 and no handle is
        // 0.
        return static_cast<int>(m_Moves.size());
    }
    void StopCameraAnimation(int, float) override { ++m_Stops; }
    bool IsAnyScalerAnimation() const override { return false; }
    void PlayShakeAnimation(float, float) override { ++m_Shakes; }
    void LaunchBall(const AssetPathInfo&, const glm::vec3& from, const glm::vec3& to, float flightTime, bool,
                    bool) override
    {
        m_Balls.push_back({from, to, flightTime, Engine::Time::Now()});
    }
    std::shared_ptr<ISkillEffect> CreateEffect(const AssetPathInfo& asset, Engine::Node*) override
    {
        auto effect = std::make_shared<RecordingEffect>();
        // Read when the effect is made: changing m_Followers later leaves existing effects as they
        // were.
        effect->m_Follower = m_Followers;
        // Grouped by asset name in order of creation, so back() is the newest effect of that name.
        m_Effects[asset.m_Name].push_back(effect);
        return effect;
    }

    std::vector<CameraAnimation> m_Moves;
    int m_Stops = 0;
    int m_Shakes = 0;
    bool m_Followers = false;
    std::vector<LaunchedBall> m_Balls;
    std::map<std::string, std::vector<std::shared_ptr<RecordingEffect>>> m_Effects;
};

/// Slots on a planet of radius 10: team 0 on one side, team 1 facing it.
class StageHost : public FakeHost
{
public:
    /// Makes the nodes; call once the test's world exists.
    void Build()
    {
        for (int team = 0; team < 2; ++team)
        {
            const float side = team == 0 ? -1.0f : 1.0f;
            m_Locations[team] = Engine::Node::Create("Team" + std::to_string(team));
            // Scaling the unit vector by 10 puts the point on the sphere: (0, 10, -4) for team 0
            // becomes about (0, 9.28, -3.71).
            m_Locations[team]->GetTransform().SetPosition(glm::normalize(glm::vec3(0, 10, 4 * side)) * 10.0f);
            for (int slot = 0; slot < SLOTS; ++slot)
            {
                Engine::Node* node = Engine::Node::Create("Slot" + std::to_string(slot), m_Locations[team]);
                // Slots 0 to 2 form the front row at z = 3 and later ones stand at 5, with the
                // sign of the team's side. Slot 0 of team 1 starts as (-3, 10, 3) and lands at
                // about (-2.76, 9.21, 2.76).
                const glm::vec3 p(static_cast<float>(slot) * 1.5f - 3.0f, 10.0f, side * (slot < 3 ? 3.0f : 5.0f));
                node->GetTransform().SetPosition(glm::normalize(p) * 10.0f);
                m_Slots[team][slot] = node;
            }
        }
    }
    Engine::Node* GetTeamSlotTransform(int team, int slot) override { return m_Slots[team][slot]; }
    Engine::Node* GetTeamTransform(int team) override { return m_Locations[team]; }
    glm::vec3 GetTeamCastPoint(int team) override { return m_Locations[team]->GetTransform().Position(); }
    // With m_ShowStage off the battle gets null and has to run without a stage.
    IBattleStage* GetStage() override { return m_ShowStage ? &m_Stage : nullptr; }

    RecordingStage m_Stage;
    bool m_ShowStage = true;
    Engine::Node* m_Locations[2] = {};
    Engine::Node* m_Slots[2][SLOTS] = {};
};

class ActionBattle : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        m_Stage.Build();
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(BattleFixtureJson("action_skills.json")));
        if (!MonstersManager::PrepareMonsters(
                *Game::Models::ReadMonsterMetaList(BattleFixtureJson("action_monsters.json"))))
            throw std::runtime_error("the action species do not install");
        // Destroys the base fixture's manager before the next one is constructed; assignment alone
        // would let both exist for a moment.
        m_Battle.reset();
        m_Battle = std::make_unique<BattleManager>(m_Stage);
        m_Battle->SetAutoBattle(true);
        ActiveMonster::SetModelLoader(&m_Loader);
    }
    void TearDown() override
    {
        if (m_Battle)
        {
            m_Battle->ClearTeam(0);
            m_Battle->ClearTeam(1);
        }
        // The loader is a member of this fixture, so the pointer must not outlive the test. The
        // teams are cleared first, while it is still set.
        ActiveMonster::SetModelLoader(nullptr);
        BattleFixture::TearDown();
    }

    /// One frame as the hub steps a battle, on this fixture's host.
    void StageFrame() { Frame(m_Stage); }

    /// Places both armies and lets the models arrive.
    void Place(const std::vector<std::string>& team0, const std::vector<std::string>& team1)
    {
        for (int team = 0; team < 2; ++team)
        {
            // An empty name leaves its slot empty: {"A", "", "B"} fills slots 0 and 2.
            std::vector<MyMonster*> army;
            for (const auto& name : team == 0 ? team0 : team1)
                army.push_back(name.empty() ? nullptr : Make(name));
            m_Battle->PlaceArmy(team, army);
        }
        Step();
    }

    MonsterOnTheField* At(int team, int slot) const
    {
        return m_Battle->GetFullTeam(team).at(static_cast<std::size_t>(slot));
    }

    // This is the host; the recorder of camera moves, balls and effects is m_Stage.m_Stage.
    StageHost m_Stage;
    InstantLoader m_Loader;
};

} // namespace BattleTest
