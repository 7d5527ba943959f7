// Seeded battles of random teams of the starter species, whose skills between them use every action and buff kind,
// with rune-set buffs, camera moves on and monsters taken off in mid-skill: none stalls, and once the match is reset
// every monster, the gesture pool and the bus are as they were before the fight.
#include "battle/skills/ActionFixture.h"
#include "battle/stage/BattleStage.h"
#include "engine/render/Camera.h"
#include "player/monsters/Monster.h"
#include "player/runes/Rune.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/host/PresentationHost.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <set>

using namespace BattleTest;

namespace
{

/// The bus with a count of the listeners that battle objects add: monsters on the field and the listening buffs.
class CountingBus : public VeskNet::VeskNetEventsManager
{
public:
    // A sum over four events, compared before and after a fight. A test's own listener on one of
    // these events is counted as well, so the baseline has to be taken after it is added.
    int BattleListeners() const
    {
        return m_MonsterDamagedMonster.Count() + m_MonsterPerformedAttack.Count() + m_OnMyMonsterLevelChanged.Count() +
               m_OnMyMonsterQualityChanged.Count();
    }
};

/// Camera moves through the scene's rig; effects and balls recorded, effects with a show-off camera follower.
class RigStage : public RecordingStage
{
public:
    int PlayCameraAnimation(Engine::Node* target, CameraAnimation animation) override
    {
        const int id = m_Rig.PlayCameraAnimation(target, animation);
        // An id of 0 means that no move was started, so only real moves are counted.
        m_Started += id != 0;
        return id;
    }
    void StopCameraAnimation(int id, float delay) override { m_Rig.StopCameraAnimation(id, delay); }
    bool IsAnyScalerAnimation() const override { return m_Rig.IsAnyScalerAnimation(); }
    void PlayShakeAnimation(float power, float duration) override { m_Rig.PlayShakeAnimation(power, duration); }

    // Camera calls go to this real rig, while everything not overridden here stays with the
    // recording base.
    BattleStage m_Rig;
    int m_Started = 0;
};

class ContentHost : public StageHost
{
public:
    // Battle objects subscribe through the host, so handing out the counting bus is what makes
    // their listeners visible to the test.
    Game::Main::EventManager* GetEventManager() override { return &m_Counting; }
    IBattleStage* GetStage() override { return &m_RigStage; }

    CountingBus m_Counting;
    RigStage m_RigStage;
};

class GameSpeed final : public IPresentationHost
{
public:
    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    // The speed is fixed at 1, so no game setting can change how much time a frame covers.
    void ApplySpeed() override { Engine::Time::SetTimeScale(1.0f); }
    void SetTimeScale(float scale) override { Engine::Time::SetTimeScale(scale); }
};

/// What a reset must give back of one monster.
struct MonsterState
{
    // Of fills the struct by position, so the order of the fields here and the order of its
    // initialisers must be changed together.
    int hitpoints, state, energy, buffs;
    float bar;
    std::array<int, 9> characteristics;
    std::array<float, 5> additional;
    GestureType gesture;
    bool acting;

    static MonsterState Of(const MonsterOnTheField& m)
    {
        MonsterState s{m.GetHitpoints(),
                       m.GetStateMask(),
                       m.GetCurrentEnergy(),
                       static_cast<int>(m.GetAllBuffs().size()),
                       m.GetAttackTimer(),
                       {},
                       {},
                       m.GetSuperAttackGesture(),
                       m.DoIPerformAnyAction() || m.WantsToPerformSuperAttack()};
        // The enum values are walked as plain numbers from 0. The loop bounds must match the array
        // sizes, so a new characteristic needs both changed.
        for (int c = 0; c < 9; ++c)
            s.characteristics[static_cast<std::size_t>(c)] = m.GetFullCharacteristics(static_cast<Characteristic>(c));
        for (int a = 0; a < 5; ++a)
            s.additional[static_cast<std::size_t>(a)] =
                m.GetAdditionalStat(static_cast<MonsterOnTheField::AdditionalStats>(a));
        return s;
    }
    // Compares every field exactly, floats included: a bar or a stat that comes back only nearly
    // right counts as a difference.
    bool operator==(const MonsterState&) const = default;
};

// Used in failure messages, to show the whole state before and after side by side.
std::string Describe(const MonsterState& s)
{
    std::string text = fmt::format("hp {} state {} energy {} buffs {} bar {} gesture {} acting {} |", s.hitpoints,
                                   s.state, s.energy, s.buffs, s.bar, static_cast<int>(s.gesture), s.acting);
    for (int c : s.characteristics)
        text += " " + std::to_string(c);
    text += " |";
    for (float a : s.additional)
        text += " " + std::to_string(a);
    return text;
}

class ContentBattles : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        const std::string lists = std::string(ORV_CONTENT_DIR) + "/lists/";
        // The base set-up runs first; its monsters and skills are then dropped, so the starter
        // lists alone are installed.
        MonstersManager::Reset();
        SkillCatalogue::Reset();
        BasicParams::InitParams(Game::Models::BasicParamsConverter::ReadJson(ReadJsonFile(lists + "BasicList.json")));
        SkillCatalogue::PrepareAttackLogics(AttackLogicsList::Read(ReadJsonFile(lists + "AttackLogicsList.json")));
        // Grades are installed before the monsters, and the monsters are skipped if the grades
        // fail. Throwing stops the test here instead of letting it fight with half a catalogue.
        if (!MonstersManager::PrepareGrades(*Game::Models::GradesMeta::Read(ReadJsonFile(lists + "GradesList.json"))) ||
            !MonstersManager::PrepareMonsters(
                *Game::Models::ReadMonsterMetaList(ReadJsonFile(lists + "MonstersList.json"))))
            throw std::runtime_error("the starter lists do not install");
        // Materials have no attack: they are fed to other monsters, not fought with.
        for (const Game::JsonValue& kind : ReadJsonFile(lists + "MonstersList.json"))
            if (kind["params"]["mobType"] != "Material")
                m_Species.push_back(kind["params"]["name"]);

        PresentationHost::Set(&m_Speed);
        Engine::Node* camera = Engine::Node::Create("Camera");
        camera->AddComponent<Engine::Camera>();
        camera->AddComponent<CameraTracker>();
        CameraTracker::ChangeCameraAnimation(true);

        m_Content.Build();
        // Replaces the battle that the base fixture made, so that this one talks to the content
        // host with its counting bus and real camera rig.
        m_Battle = std::make_unique<BattleManager>(m_Content);
        m_Battle->SetAutoBattle(true);
        ActiveMonster::SetModelLoader(&m_Loader);
    }

    void TearDown() override
    {
        // The monsters leave first, while the host, the loader and the bus they use are still in
        // place.
        m_Battle->ClearTeam(0);
        m_Battle->ClearTeam(1);
        // The battle is held by the base fixture, but its host is a member of this class and is
        // destroyed earlier. It has to be released here, or it would outlive its host.
        m_Battle.reset();
        ActiveMonster::SetModelLoader(nullptr);
        CameraTracker::ChangeCameraAnimation(false);
        // The tracker's references are static and would otherwise carry over into the next test.
        CameraTracker::m_Instance.Reset();
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        PresentationHost::Set(nullptr);
        BattleFixture::TearDown();
    }

    /// A random kind at a random grade from its own up; now and then a full rune set that grants a buff.
    MyMonster* RandomMonster()
    {
        const auto& name =
            m_Species[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_Species.size())))];
        const Monster* kind = MonstersManager::GetMonsterByName(name);
        // A species never appears below its natural grade: with a natural grade of 3, a draw of 1
        // gives 3 and a draw of 5 stays 5.
        const int grade = std::max(kind->GetNaturalGrade(), Engine::Random::Range(1, 6));
        MyMonster* monster = Make(name, grade, Engine::Random::Range(1, 10));
        if (!monster)
            return nullptr;
        static const RuneType SETS[] = {RuneType::Vampire, RuneType::Stun, RuneType::Vengeance};
        if (Engine::Random::Value() < 0.5f)
        {
            const RuneType set = SETS[Engine::Random::Range(0, 3)];
            // All four slots get the same rune type, which completes the set. A slot for which no
            // rune was generated is passed over.
            for (int slot = 1; slot <= 4; ++slot)
                if (auto rune = Game::Main::Rune::GenerateRune(GeneralQuality::Rare, 3, slot, set))
                    monster->PutOnRune(rune, false);
            // The stats are worked out once, after the last rune is on.
            monster->UpdateAllStats(false);
            // Remembers which sets came up, so the test can prove at its end that all three took
            // part.
            m_RuneBuffs.insert(set);
        }
        return monster;
    }

    /// Every monster on the field by team and slot.
    std::map<std::pair<int, std::size_t>, std::pair<const MonsterOnTheField*, MonsterState>> Snapshot() const
    {
        std::map<std::pair<int, std::size_t>, std::pair<const MonsterOnTheField*, MonsterState>> states;
        for (int team = 0; team < 2; ++team)
        {
            const auto& list = m_Battle->GetFullTeam(team);
            for (std::size_t slot = 0; slot < list.size(); ++slot)
                if (list[slot])
                    states.emplace(std::pair(team, slot), std::pair(list[slot], MonsterState::Of(*list[slot])));
        }
        return states;
    }

    ContentHost m_Content;
    InstantLoader m_Loader;
    GameSpeed m_Speed;
    std::vector<std::string> m_Species;
    std::set<RuneType> m_RuneBuffs;
};

TEST_F(ContentBattles, RandomTeamsNeverStallAndAResetGivesBackEveryStatStateGestureAndListener)
{
    ASSERT_GE(m_Species.size(), 24u);
    m_Battle->ChangeAutoPlay();
    // Taken before the test adds its own listener; the count must come back to this value at the
    // very end.
    const int idleListeners = m_Content.m_Counting.BattleListeners();
    std::set<std::string> played;
    m_Content.m_Counting.AddMonsterDamagedMonsterListener(this,
                                                          [&](MonsterOnTheField* parent, auto*, int, int)
                                                          {
                                                              if (parent && parent->GetMyMonster())
                                                                  played.insert(
                                                                      parent->GetMyMonster()->GetMonster()->GetName());
                                                          });
    // Includes the test's own damage listener, which is one of the counted kinds, so this is the
    // level to return to after each seed.
    const int baseListeners = m_Content.m_Counting.BattleListeners();
    int removals = 0;
    for (int seed = 1; seed <= 24; ++seed)
    {
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        BrindleRandom::Reset();
        m_Content.m_Winner.reset();
        for (int team = 0; team < 2; ++team)
        {
            std::vector<MyMonster*> army;
            // About 15 percent of the slots stay empty, so gaps in a team are covered too.
            for (int slot = 0; slot < FakeHost::SLOTS; ++slot)
                army.push_back(Engine::Random::Value() < 0.85f ? RandomMonster() : nullptr);
            m_Battle->PlaceArmy(team, army);
        }
        Step();
        // Taken before the match starts, so it shows the monsters untouched by the fight. The
        // armies must already be placed.
        const auto before = Snapshot();
        const int listenersBefore = m_Content.m_Counting.BattleListeners();

        m_Battle->MatchIsAboutToStart();
        int frames = 0;
        for (; frames < 30 * 900 && !m_Content.m_Winner; ++frames)
        {
            Frame(m_Content);
            // The random draw comes before the removal, so a monster is taken off in only about
            // 0.4 percent of the frames in which a step is running.
            if (m_Battle->GetStepsCounter() > 0 && Engine::Random::Value() < 0.004f &&
                TakeOffAnActingMonster(*m_Battle))
                ++removals;
        }
        ASSERT_TRUE(m_Content.m_Winner) << "seed " << seed << " stalled";
        // Waits for the last attack as well as the camera moves, which can run on after it, for at
        // most 600 frames.
        for (int i = 0; i < 30 * 20 && (!m_Battle->IsReadyForReset() || CameraTracker::AreAnyAnimations()); ++i)
            Step();
        ASSERT_TRUE(m_Battle->IsReadyForReset()) << seed;
        EXPECT_FALSE(CameraTracker::AreAnyAnimations()) << seed;
        m_Battle->PrepareForReset(false);
        m_Battle->ResetMatch();
        for (int i = 0; i < 30; ++i)
            Step();

        // Taken-off monsters left the field; every other one is as it was, slot by slot.
        int compared = 0;
        for (const auto& [place, entry] : Snapshot())
        {
            const auto it = before.find(place);
            // Passes over a slot where another object now stands, because its earlier state
            // belongs to a different monster.
            if (it == before.end() || it->second.first != entry.first)
                continue;
            ++compared;
            EXPECT_EQ(entry.second, it->second.second)
                << "seed " << seed << " team " << place.first << " slot " << place.second << "\n before "
                << Describe(it->second.second) << "\n after  " << Describe(entry.second);
        }
        // Makes sure that the loop above compared something; with no match it would pass without
        // testing anything.
        EXPECT_GT(compared, 0) << seed;
        EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u) << seed;
        EXPECT_EQ(m_Battle->GetStepsCounter(), 0) << seed;
        // Not an equality: monsters taken off during the fight took their listeners with them, so
        // the count may be lower but not higher.
        EXPECT_LE(m_Content.m_Counting.BattleListeners(), listenersBefore) << "seed " << seed << ": a listener leaked";

        m_Battle->ClearTeam(1);
        m_Battle->ClearTeam(0);
        m_Content.m_Casting.clear();
        // With both teams cleared no battle object is left, so here the count must match exactly.
        EXPECT_EQ(m_Content.m_Counting.BattleListeners(), baseListeners) << "seed " << seed << ": a listener leaked";
    }
    m_Content.m_Counting.RemoveMonsterDamagedMonsterListener(this);
    EXPECT_EQ(m_Content.m_Counting.BattleListeners(), idleListeners);
    // This and the checks below prove that the seeds really reached removals, camera moves, enough
    // species and all three rune sets. A change in the random sequence may require other seeds.
    EXPECT_GT(removals, 3) << "monsters were taken off in mid-skill";
    EXPECT_GT(m_Content.m_RigStage.m_Started, 0) << "camera moves played";
    EXPECT_GE(played.size(), m_Species.size() / 2) << "most species fought";
    EXPECT_EQ(m_RuneBuffs.size(), 3u);
    m_Battle->ChangeAutoPlay();
}

} // namespace
