/*
 * Plays skills from the fixture's catalogue and watches hitpoints, buffs, bus events and the
 * recording stage. Some tests run whole battles through StageFrame, others start one skill with
 * PlayLogic and advance the world with Step, and a few call a single action directly to pass by
 * target choice and timing. Frames are a thirtieth of a second, which links the frame counts to
 * the delays of the skills. Callbacks and bus listeners capture local variables, so a test must
 * let skills finish and remove its listeners before it returns.
 */
#include "battle/buffs/BuffBase.h"
#include "battle/skills/ActionApplyableEffect.h"
#include "battle/skills/ActionDamage.h"
#include "battle/skills/ActionFixture.h"
#include "battle/skills/SkillCatalogue.h"
#include "battle/stage/BattleStage.h"
#include "engine/core/Random.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/runes/Rune.h"

#include <algorithm>

using namespace BattleTest;

namespace
{

// Throws with the skill's name, so a wrong name shows up as a readable failure instead of a null
// access.
AttackLogic* Skill(const std::string& name)
{
    AttackLogic* skill = SkillCatalogue::GetAttackLogc(name);
    if (!skill)
        throw std::runtime_error("no skill " + name);
    return skill;
}

// Empty slots are null in the team list and are not counted.
int Living(const BattleManager& bm, int team)
{
    const auto& list = bm.GetFullTeam(team);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto* m) { return m && !m->IsDead(); }));
}

} // namespace

// Sixteen random battles must each find a winner, become ready for reset and leave nothing behind
// for the next, even when acting fighters are taken off the field in between. The checks after the
// loop make sure the battles really used the different kinds of action.
TEST_F(ActionBattle, SeededRandomTeamsUsingEveryActionNeverStall)
{
    const std::vector<std::string> species = {"Striker_Fire", "Leaper_Fire", "Healer_Fire",
                                              "Blaster_Fire", "Guard_Fire",  "Shade_Fire"};
    int revived = 0;
    int healed = 0;
    m_Stage.m_Bus.AddMonsterWasHealedListener(this, [&](MonsterOnTheField*) { ++healed; });
    m_Stage.m_Bus.AddMonsterWasRevivedListener(this, [&](MonsterOnTheField*) { ++revived; });
    // The same call, which takes no value, ends the battles below; keep the two paired.
    m_Battle->ChangeAutoPlay();
    m_Stage.m_Stage.m_Followers = true;
    for (int seed = 1; seed <= 16; ++seed)
    {
        // Both random sources are given the seed, and the failure messages name it, so a stalled
        // battle can be looked up by its number.
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        BrindleRandom::GetRandom(static_cast<std::int64_t>(seed));
        // The frame loop stops as soon as a winner is set, so one left from the previous seed
        // would end this battle before its first frame.
        m_Stage.m_Winner.reset();
        // The upper bound is exclusive: Range(2, 6) gives teams of 2 to 5, and Range(0, 6) gives
        // valid indexes into the six species. The loop draws the size once, as its start value.
        std::vector<std::string> teams[2];
        for (auto& team : teams)
            for (int i = Engine::Random::Range(2, 6); i > 0; --i)
                team.push_back(species[static_cast<std::size_t>(Engine::Random::Range(0, 6))]);
        Place(teams[0], teams[1]);
        m_Battle->MatchIsAboutToStart();
        int removals = 0;
        int frames = 0;
        // 27000 frames are the limit; a battle still without a winner by then counts as stalled.
        for (; frames < 30 * 900 && !m_Stage.m_Winner; ++frames)
        {
            StageFrame();
            // After the battle's first step, about 3 % of frames try a removal, up to two
            // successful ones. The order matters: a random number is drawn only when the earlier
            // conditions allow a removal, so moving it would change the course of every seed.
            if (removals >= 2 || m_Battle->GetStepsCounter() == 0 || Engine::Random::Value() > 0.03f)
                continue;
            if (TakeOffAnActingMonster(*m_Battle))
                ++removals;
        }
        ASSERT_TRUE(m_Stage.m_Winner) << "seed " << seed << " stalled";
        for (int i = 0; i < 120 && !m_Battle->IsReadyForReset(); ++i)
            StageFrame();
        ASSERT_TRUE(m_Battle->IsReadyForReset()) << seed;
        // Let every projectile and jump of the last skill end before the field is cleared.
        for (int i = 0; i < 60; ++i)
            Step();
        m_Battle->PrepareForReset(false);
        m_Battle->ClearTeam(1);
        m_Battle->ResetMatch();
        m_Battle->ClearTeam(0);
        // The host outlives each match, so its casting entries are emptied by hand along with the
        // teams.
        m_Stage.m_Casting.clear();
        // The gestures are static state: one still held by a fighter that is gone would be missing
        // in the next battle.
        EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u) << seed;
        EXPECT_EQ(m_Battle->GetStepsCounter(), 0) << seed;
    }
    m_Battle->ChangeAutoPlay();
    // Every kind showed itself somewhere in these battles.
    const RecordingStage& stage = m_Stage.m_Stage;
    EXPECT_FALSE(stage.m_Balls.empty());
    EXPECT_GT(stage.m_Shakes, 0);
    for (const char* effect : {"Hit", "Glow", "Beam"})
        EXPECT_TRUE(stage.m_Effects.count(effect)) << effect;
    EXPECT_GT(healed, 0);
    EXPECT_GT(revived, 0);
    // The loader keeps the models of all sixteen battles, so one animated move in any of them is
    // enough.
    const bool jumped = std::any_of(m_Loader.m_Models.begin(), m_Loader.m_Models.end(),
                                    [](const auto& model) { return model->m_Animated > 0; });
    EXPECT_TRUE(jumped);
    m_Stage.m_Bus.RemoveMonsterWasHealedListener(this);
    m_Stage.m_Bus.RemoveMonsterWasRevivedListener(this);
}

// Runs the same volley twice, with models and without, since the hits must not depend on a model
// being there to throw the balls.
TEST_F(ActionBattle, ProjectilesHitOnArrivalAlsoWithoutAModel)
{
    for (bool models : {true, false})
    {
        // Set before Place, because placing the army is what requests the models.
        ActiveMonster::SetModelLoader(models ? &m_Loader : nullptr);
        // Place does not empty the recorder, and the count at the end is meant for this round
        // alone.
        m_Stage.m_Stage.m_Balls.clear();
        Place({"Striker_Fire"}, {"Guard_Fire", "Guard_Fire", "Guard_Fire"});
        MonsterOnTheField* caster = At(0, 0);
        std::vector<int> before;
        for (int slot = 0; slot < 3; ++slot)
            before.push_back(At(1, slot)->GetHitpoints());
        bool done = false;
        Skill("Volley")->PlayLogic(caster, m_Battle.get(), [&] { done = true; });
        auto hitAfter = [&](float seconds)
        {
            // Each ball flies 0.5 s, 0.2 s after the one before; the first leaves at 0.1 s.
            std::vector<bool> hit;
            for (int slot = 0; slot < 3; ++slot)
            {
                // Arrivals are at 0.6, 0.8 and 1.0 s. The extra 0.05 s below allows for a hit
                // landing on the next frame rather than exactly on time.
                const float arrival = 0.1f + 0.2f * static_cast<float>(slot) + 0.5f;
                hit.push_back(seconds > arrival + 0.05f);
            }
            return hit;
        };
        double start = Engine::Time::Now();
        for (int frame = 0; frame < 45; ++frame)
        {
            const auto expected = hitAfter(static_cast<float>(Engine::Time::Now() - start));
            for (int slot = 0; slot < 3; ++slot)
            {
                // Only a missing hit fails here. A hit that comes too early is caught by the next
                // test.
                if (expected[static_cast<std::size_t>(slot)])
                {
                    EXPECT_LT(At(1, slot)->GetHitpoints(), before[static_cast<std::size_t>(slot)])
                        << "slot " << slot << " frame " << frame << " models " << models;
                }
            }
            Step();
        }
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_LT(At(1, slot)->GetHitpoints(), before[static_cast<std::size_t>(slot)]) << models;
        EXPECT_TRUE(done) << "the skill waits for the last arrival, then calls back";
        // Without a model no ball is shown, yet the damage above still had to arrive.
        EXPECT_EQ(m_Stage.m_Stage.m_Balls.size(), models ? 3u : 0u);
    }
}

TEST_F(ActionBattle, NothingIsHitBeforeItsBallArrives)
{
    Place({"Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* target = At(1, 0);
    const int before = target->GetHitpoints();
    Skill("Volley")->PlayLogic(At(0, 0), m_Battle.get(), {});
    // The ball leaves at 0.1 s and lands at 0.6 s.
    for (int frame = 0; frame < 16; ++frame)
    {
        // Checked before each step, so the last check comes after 15 steps, at 0.5 s. The five
        // steps after the loop bring the total to 21, or 0.7 s, past the landing.
        EXPECT_EQ(target->GetHitpoints(), before) << frame;
        Step();
    }
    for (int frame = 0; frame < 5; ++frame)
        Step();
    EXPECT_LT(target->GetHitpoints(), before);
}

TEST_F(ActionBattle, WithTwoFriendsDeadAReviveBringsOneBackOnItsSlot)
{
    Place({"Leaper_Fire", "Striker_Fire", "Guard_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* reviver = At(0, 0);
    At(0, 1)->KillMonster();
    At(0, 2)->KillMonster();
    std::vector<MonsterOnTheField*> revived;
    m_Stage.m_Bus.AddMonsterWasRevivedListener(this, [&](MonsterOnTheField* m) { revived.push_back(m); });
    bool done = false;
    Skill("Rise")->PlayLogic(reviver, m_Battle.get(), [&] { done = true; });
    for (int frame = 0; frame < 20; ++frame)
        Step();
    ASSERT_TRUE(done);
    ASSERT_EQ(revived.size(), 1u);
    MonsterOnTheField* back = revived.front();
    EXPECT_FALSE(back->IsDead());
    // Either of the two dead may be chosen; the fighter must be the same object that stood in the
    // slot, not a new one.
    EXPECT_TRUE(back == At(0, 1) || back == At(0, 2)) << "on its own slot";
    // Thirty percent of the maximum, but at least 1: a maximum of 1000 gives 300, while a maximum
    // of 1 would round to 0 and is lifted to 1.
    EXPECT_EQ(back->GetHitpoints(), std::clamp(HelpMethods::Round(0.3f * static_cast<float>(back->GetMaxHitpoints())),
                                               1, back->GetMaxHitpoints()));
    EXPECT_EQ(Living(*m_Battle, 0), 2);

    // It takes turns again.
    int turns = 0;
    // Counts only the revived fighter's attacks; the comparison adds 1 or 0.
    m_Stage.m_Bus.AddMonsterPerformedAttackListener(this, [&](MonsterOnTheField* m) { turns += m == back; });
    for (int frame = 0; frame < 30 * 20 && turns == 0; ++frame)
        StageFrame();
    EXPECT_GT(turns, 0);
    m_Stage.m_Bus.RemoveMonsterPerformedAttackListener(this);
    m_Stage.m_Bus.RemoveMonsterWasRevivedListener(this);
}

TEST_F(ActionBattle, AReviveLeavesTheLivingAsTheyAre)
{
    Place({"Leaper_Fire", "Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* living = At(0, 1);
    int hitpoints = 0;
    living->MonsterWasDamaged(hitpoints = living->GetHitpoints() / 2);
    const int left = living->GetHitpoints();
    // Takes the skill's last action and hands it a living target directly, which the skill's own
    // choice of targets might not do. This relies on the revive being last in the fixture's JSON.
    auto* revive = Skill("Rise")->GetAllActions().back().get();
    revive->PerformAction(m_Battle.get(), Skill("Rise"), At(0, 0), AttackLogic::Targets{living});
    EXPECT_EQ(living->GetHitpoints(), left);
}

TEST_F(ActionBattle, BuffActionsRollOnlyAgainstEnemiesAndRefreshWhatCannotStack)
{
    Place({"Guard_Fire", "Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* caster = At(0, 0);
    MonsterOnTheField* friendly = At(0, 1);
    MonsterOnTheField* enemy = At(1, 0);
    // Ward's first action is the buff; a changed order in the JSON would make the cast give null
    // and stop the test at the assertion.
    auto* ward = dynamic_cast<AttackLogic::ActionApplyBuff*>(Skill("Ward")->GetAllActions().front().get());
    ASSERT_NE(ward, nullptr);
    // A friend always gets it, whatever the probability of 10.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(ward->ApplyBuffToTarget(m_Battle.get(), caster, friendly));
    EXPECT_EQ(friendly->GetAllBuffs().size(), 1u) << "a buff that cannot stack is refreshed";
    // An enemy rolls the probability first (Missed), then resistance (Resist).
    int landed = 0;
    // A probability of 10 lets about 20 of 200 tries through before resistance takes its share, so
    // 60 is a generous upper bound. No landing at all would be nearly impossible from the
    // probability alone.
    for (int i = 0; i < 200; ++i)
        landed += ward->ApplyBuffToTarget(m_Battle.get(), caster, enemy);
    EXPECT_LT(landed, 60);
    EXPECT_GT(landed, 0);
    // The dead get nothing.
    enemy->KillMonster();
    EXPECT_FALSE(ward->ApplyBuffToTarget(m_Battle.get(), caster, enemy));
}

TEST_F(ActionBattle, AnUndoBuffLastsOneUseOfItsSkill)
{
    Place({"Healer_Fire", "Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* healer = At(0, 0);
    bool done = false;
    Skill("Mend")->PlayLogic(healer, m_Battle.get(), [&] { done = true; });
    // No frame has passed yet, so the buff must be applied inside PlayLogic itself.
    EXPECT_EQ(healer->GetAllBuffs().size(), 1u) << "the undo buff is on during the skill";
    for (int frame = 0; frame < 10; ++frame)
        Step();
    ASSERT_TRUE(done);
    ASSERT_FALSE(healer->GetAllBuffs().empty());
    EXPECT_FALSE(healer->GetAllBuffs().front()->IsActive()) << "and stopped at its end";
    // Stopping a buff only makes it inactive; it stays in the list until the monster's next update
    // removes it.
    healer->UpdateMonster(0.01f, false);
    EXPECT_TRUE(healer->GetAllBuffs().empty());
}

TEST_F(ActionBattle, HitsReportWhatTheTargetLost)
{
    Place({"Striker_Fire"}, {"Guard_Fire", "Guard_Fire"});
    MonsterOnTheField* attacker = At(0, 0);
    MonsterOnTheField* target = At(1, 0);
    DamageCalculator calculator;
    calculator.m_Default = 40;
    AttackLogic* strike = Skill("Strike");
    // DamageMonster is called without PlayLogic, so the test numbers the use itself. Both hits
    // below carry the same index and count as one use.
    strike->m_AttackIndex = ++AttackLogic::AttackCount;

    // Several hits of one use restore the target's energy once.
    int flag = 0;
    const int energy = target->GetCurrentEnergy();
    m_Battle->DamageMonster(attacker, target, calculator, strike, flag);
    const int afterOne = target->GetCurrentEnergy();
    m_Battle->DamageMonster(attacker, target, calculator, strike, flag);
    EXPECT_GT(afterOne, energy);
    EXPECT_EQ(target->GetCurrentEnergy(), afterOne);

    // A sure critical hit: the flag and the camera's shake.
    attacker->AddBuffStat(Characteristic::CriticalRating, 2.0f);
    m_Battle->DamageMonster(attacker, target, calculator, strike, flag);
    EXPECT_TRUE(flag & FlagMask(ActionFlags::Critical));
    // The buff stat is a running sum, so the same amount has to be taken off to restore it.
    attacker->RemoveBuffStat(Characteristic::CriticalRating, 2.0f);

    // The killing hit reports only what was left and carries Kill; a corpse loses nothing.
    target = At(1, 1);
    // Far above any hitpoints here, so the returned number must be cut to what the target had
    // left.
    calculator.m_Default = 1e6f;
    const int left = target->GetHitpoints();
    EXPECT_EQ(m_Battle->DamageMonster(attacker, target, calculator, strike, flag), left);
    EXPECT_TRUE(flag & FlagMask(ActionFlags::Kill));
    EXPECT_EQ(m_Battle->DamageMonster(attacker, target, calculator, strike, flag), 0);
    // The same variable held Kill after the previous hit, so this also shows that each call writes
    // the flag anew.
    EXPECT_FALSE(flag & FlagMask(ActionFlags::Kill));

    // Life steal heals nothing from a hit on a corpse.
    attacker->MonsterWasDamaged(flag = 10);
    const int wounded = attacker->GetHitpoints();
    auto* damage = dynamic_cast<AttackLogic::ActionDamage*>(strike->GetAllActions().back().get());
    ASSERT_NE(damage, nullptr);
    damage->DamageMonster(m_Battle.get(), strike, attacker, target);
    EXPECT_EQ(attacker->GetHitpoints(), wounded);
}

TEST_F(ActionBattle, AGlancingHitCarriesNoHarmfulEffect)
{
    Place({"Striker_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* attacker = At(0, 0);
    MonsterOnTheField* target = At(1, 0);
    // The stun is not an action of the skill itself but sits inside its damage action, as the
    // first additional effect.
    auto* stun = dynamic_cast<AttackLogic::ActionApplyBuff*>(
        dynamic_cast<AttackLogic::ActionDamage*>(Skill("Strike")->GetAllActions().back().get())
            ->m_AdditionalEffects.front()
            .get());
    ASSERT_NE(stun, nullptr);
    // Set by hand to what a glancing hit would pass on, so the test needs no lucky roll.
    stun->m_FlagFromDamage = FlagMask(ActionFlags::Glancing);
    // Repeated because a single try might fail by chance or resistance and hide a missing check.
    // The qualified call runs ActionBase's own PerformAction, without virtual dispatch.
    for (int i = 0; i < 50; ++i)
        stun->ActionBase::PerformAction(m_Battle.get(), Skill("Strike"), attacker, target);
    EXPECT_TRUE(target->GetAllBuffs().empty());
    // The action belongs to the catalogue's skill, so the flag is cleared for whoever uses it
    // next.
    stun->m_FlagFromDamage = 0;
}

TEST_F(ActionBattle, ADescriptionGivesTheNumbersItsFormulaUses)
{
    // A tiny table with just the keys these descriptions need, so the text does not depend on the
    // game's translations. It is global and is dropped again at the end.
    Game::LocalizeHelper::Prepare(
        std::make_shared<const Game::LocalTable>(Game::LocalTable{{"ActionDamage", "Hits {0} for {1}"},
                                                                  {"Attack", "ATK"},
                                                                  {"MaxHP", "max HP"},
                                                                  {"BasedOn_Target", "target's {0}"}}));
    Place({"Striker_Fire"}, {"Guard_Fire"});
    MyMonster* striker = At(0, 0)->GetMyMonster();
    const std::string text = Skill("Strike")->LocalizeDescription(*striker);
    const int attack = striker->GetFullCharacteristics(Characteristic::Attack);
    const std::string value = std::to_string(HelpMethods::Round(1.2f * static_cast<float>(attack)));
    // The value stands between markup, and searching with the brackets makes it match whole: an
    // attack of 500 must give ">600<", which a 1600 in the text would not satisfy.
    EXPECT_NE(text.find(">" + value + "<"), std::string::npos) << text;
    EXPECT_NE(text.find("1.2*"), std::string::npos) << text;

    // A super attack's numbers carry the super scale (1.5 in the fixture); a formula of the target shows no value.
    const std::string volley = Skill("Volley")->LocalizeDescription(*striker);
    EXPECT_NE(volley.find(">" + std::to_string(HelpMethods::Round(1.5f * static_cast<float>(attack))) + "<"),
              std::string::npos)
        << volley;
    const std::string leap = Skill("Leap")->LocalizeDescription(*Make("Leaper_Fire"));
    EXPECT_NE(leap.find("0.05*"), std::string::npos) << leap;

    // Runes that raise the attack raise the number.
    for (int slot = 1; slot <= 6 && striker->GetFullCharacteristics(Characteristic::Attack) == attack; ++slot)
        striker->PutOnRune(Game::Main::Rune::GenerateRune(GeneralQuality::Legendary, 6, slot, RuneType::Endurance),
                           true);
    // The loop stops at the first rune that changes the attack. If all six slots leave it alone,
    // the assertion below ends the test, since the comparison would prove nothing.
    const int runed = striker->GetFullCharacteristics(Characteristic::Attack);
    ASSERT_NE(runed, attack);
    const std::string after = Skill("Strike")->LocalizeDescription(*striker);
    EXPECT_NE(after.find(">" + std::to_string(HelpMethods::Round(1.2f * static_cast<float>(runed))) + "<"),
              std::string::npos)
        << after;
    Game::LocalizeHelper::Reset();
}

TEST_F(ActionBattle, TheGamesStageWithoutRigOrAssetsChangesOnlyThePicture)
{
    // The real stage in a scene without a camera rig or asset manager: every skill still lands its hits.
    class RealStageHost : public StageHost
    {
    public:
        // Replaces the recorder for this battle, so the checks can only look at hitpoints and
        // callbacks.
        IBattleStage* GetStage() override { return &m_Real; }
        BattleStage m_Real;
    };
    // Local to the test, while the fixture's manager refers to it.
    RealStageHost host;
    host.Build();
    m_Battle = std::make_unique<BattleManager>(host);
    m_Battle->SetAutoBattle(true);
    Place({"Striker_Fire", "Leaper_Fire"}, {"Guard_Fire", "Guard_Fire"});
    // Summed over both guards, as the skills may pick either.
    const int before = At(1, 0)->GetHitpoints() + At(1, 1)->GetHitpoints();
    int done = 0;
    // All are started in the same frame, three of them by one caster, and each must still call
    // back exactly once.
    for (const char* skill : {"Volley", "Leap", "Strike"})
        Skill(skill)->PlayLogic(At(0, 0), m_Battle.get(), [&] { ++done; });
    Skill("Ward")->PlayLogic(At(0, 1), m_Battle.get(), [&] { ++done; });
    for (int frame = 0; frame < 60; ++frame)
        Step();
    EXPECT_EQ(done, 4);
    EXPECT_LT(At(1, 0)->GetHitpoints() + At(1, 1)->GetHitpoints(), before);
    m_Battle->ClearTeam(0);
    m_Battle->ClearTeam(1);
    // Destroys the manager before the host it uses goes out of scope. TearDown accepts an empty
    // m_Battle.
    m_Battle.reset();
}

TEST_F(ActionBattle, AJumperLandsShortOfItsTargetAndComesBackToItsSlot)
{
    Place({"Leaper_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* jumper = At(0, 0);
    auto* model = dynamic_cast<RecordingModel*>(jumper->GetModel());
    ASSERT_NE(model, nullptr);
    const glm::vec3 start = jumper->GetInitialPosition();
    const glm::vec3 aim = At(1, 0)->GetInitialPosition();
    // The leap must raise this count by exactly one, when the jumper is put back on its slot.
    const int placed = model->m_Placed;
    bool done = false;
    Skill("Leap")->PlayLogic(jumper, m_Battle.get(), [&] { done = true; });
    float highest = 0;
    glm::vec3 landing{};
    for (int frame = 0; frame < 30 && !done; ++frame)
    {
        Step();
        highest = std::max(highest, glm::length(model->m_Position) - glm::length(start));
        // Until it is put back, the last position seen is kept, which ends up being the spot where
        // it stayed after landing. Once the count rises, m_Position is local to the slot and no
        // longer comparable.
        if (model->m_Placed == placed)
            landing = model->m_Position;
    }
    ASSERT_TRUE(done);
    // The arc is sampled once a frame, so the exact top may fall between two samples; the
    // tolerance covers that.
    EXPECT_NEAR(highest, 2.0f, 0.1f) << "the peak is the jump's height";
    EXPECT_NEAR(glm::length(landing), glm::length(start), 1e-3f) << "on the caster's own sphere";
    EXPECT_NEAR(glm::distance(landing, aim), 2.0f, 0.3f) << "two units short of the target";
    EXPECT_EQ(model->m_Placed, placed + 1) << "back on its slot after the stay";
    EXPECT_EQ(model->m_Position, glm::vec3(0.0f));

    // A jumper that dies in the air ends its camera move and stays where it fell.
    const auto stops = m_Stage.m_Stage.m_Stops;
    const auto moves = m_Stage.m_Stage.m_Moves.size();
    done = false;
    Skill("Leap")->PlayLogic(jumper, m_Battle.get(), [&] { done = true; });
    // Three frames are 0.1 s of a 0.4 s flight, so the jumper dies well before landing.
    Step(3);
    jumper->KillMonster();
    Step(30);
    EXPECT_TRUE(done);
    // Every camera move begun by this leap must be matched by a stop, although its jumper died.
    EXPECT_EQ(m_Stage.m_Stage.m_Stops - stops, static_cast<int>(m_Stage.m_Stage.m_Moves.size() - moves));
}

// Makes many beams, hands back those whose camera follower is still waiting, and checks after the
// wait that none of these started its move.
TEST_F(ActionBattle, AFollowerWhoseEffectWentBackStartsNoMove)
{
    Place({"Guard_Fire", "Striker_Fire"}, {"Guard_Fire"});
    // Must be set before the beams are made, since each effect copies it on creation.
    m_Stage.m_Stage.m_Followers = true;
    auto* beam = Skill("Ward")->GetAllActions().back().get();
    int pending = 0;
    for (int i = 0; i < 60; ++i)
    {
        beam->PerformAction(m_Battle.get(), Skill("Ward"), At(0, 0), AttackLogic::Targets{At(0, 1)});
        // The beam just made. The reference points into the vector, so it is used only before the
        // next beam is added.
        auto& effect = m_Stage.m_Stage.m_Effects["Beam"].back();
        // A follower whose show-off runs has not started yet; its effect goes back meanwhile.
        if (effect->m_FollowerStarts == 0)
        {
            ++pending;
            effect->m_HandedOut = false;
        }
    }
    Step(90);
    // Without at least one waiting follower the loop below would check nothing.
    EXPECT_GT(pending, 0);
    for (const auto& effect : m_Stage.m_Stage.m_Effects["Beam"])
    {
        // Effects still handed out may start or not; they are left out.
        if (!effect->m_HandedOut)
        {
            EXPECT_EQ(effect->m_FollowerStarts, 0);
        }
    }
}
