// The two long tutorial scripts played through the whole game by a new player who follows the hand: the real story
// dialog, the summons, activations and power-up on the real pages, the tutorial dungeon's battles, and the super
// attacks drawn with the pointer.

#include "GameJourneyFixture.h"
#include "LongTutorialRuns.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "foundation/events/EventManager.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialNew.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

class LongTutorialJourneys : public GameJourneyFixture
{
protected:
    /// Runs a driver line; false (and the reason in the output) when it fails.
    bool Try(const std::string& line)
    {
        std::string error;
        const bool done = m_Driver->RunLine(line, error);
        if (!done)
            m_Out << line << ": " << error << "\n";
        return done;
    }
    /// A ready super attack of the player's team released by drawing its gesture across the narrow screen.
    bool ReleaseReadySuperAttack()
    {
        BattleManager* manager = Hub().GetBattleManager();
        if (!manager)
            return false;
        // The five shapes of the pool, drawn over the middle of the narrow layout.
        static const std::pair<GestureType, const char*> STROKES[] = {
            {GestureType::Swipe, "100 400 400 400"},
            {GestureType::TickUp, "130 500 250 350 370 500"},
            {GestureType::TickDown, "130 350 250 500 370 350"},
            {GestureType::TickLeft, "350 300 150 420 350 540"},
            {GestureType::TickRight, "150 300 350 420 150 540"},
        };
        for (MonsterOnTheField* monster : manager->GetMyTeamMonsters())
            for (const auto& [gesture, stroke] : STROKES)
                if (monster && monster->GetSuperAttackGesture() == gesture)
                {
                    ++m_Releases;
                    return Try(std::string("drag ") + stroke);
                }
        return false;
    }
    /// Plays as a guided player until the tutorial has ended: where the hand points, through talk and results, and a
    /// ready super attack when the fight waits for one; the battle of `losePhase` is given up once.
    /// `act` is the script's own part of the player, a tap that the hand does not lead to; true when it tapped.
    template <class Done>
    void PlayThrough(Done done, int losePhase = -1, const std::function<bool()>& act = {})
    {
        for (int round = 0; round < 600 && !done(); ++round)
        {
            if (Hub().GetGameMode() == GameMode::Tutorial && ReleaseReadySuperAttack())
            {
                Try("wait 1");
                continue;
            }
            if (act && act())
            {
                Try("wait 1");
                continue;
            }
            // The settings window's give-up, asked and confirmed, as a player gives a fight up.
            if (losePhase >= 0 && Profile().GetLastTutorialPhase() == losePhase &&
                Hub().GetGameMode() == GameMode::BossFight && Hub().CanGiveUp())
            {
                Do({"tap Settings", "wait 1", "tap GiveUp", "wait 1", "tap Yes"});
                losePhase = -1;
            }
            std::string ignored;
            m_Driver->RunLine("follow within 2", ignored);
        }
    }

    /// The player's monsters of the kind that the script gives as the power-up's material.
    int Goblins()
    {
        int count = 0;
        for (const auto& [id, monster] : Profile().GetAllMonsters())
            count += monster->GetName() == RUI::TutorialNew::POWER_UP_MATERIAL ? 1 : 0;
        return count;
    }
    /// The analytics events of the run, by name, with their parameters.
    std::vector<nlohmann::json> Events(const std::string& name)
    {
        std::vector<nlohmann::json> found;
        std::ifstream file(m_Folder / "game" / "state" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            const nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["backend"] == "analytics" && entry["name"] == name)
                found.push_back(entry["parameters"]);
        }
        return found;
    }
    /// The tutorial's own analytics events of the run, in order, without their common prefix.
    std::vector<std::string> TutorialEvents()
    {
        std::vector<std::string> names;
        std::ifstream file(m_Folder / "game" / "state" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            const nlohmann::json entry = nlohmann::json::parse(line);
            const std::string name = entry["name"];
            if (entry["backend"] == "analytics" && name.rfind("Tut2_", 0) == 0)
                names.push_back(name.substr(5));
        }
        return names;
    }
    /// The two forced summons came from real summons of the tutorial's monsters, and one power-up of its monster
    /// followed.
    void ExpectTheForcedSummonsAndOnePowerUp()
    {
        const TutorialData& data = BasicParams::Tutorial();
        std::vector<std::string> summoned;
        for (const nlohmann::json& event : Events("Summon"))
            summoned.push_back(event["monsterName"]);
        EXPECT_EQ(summoned, (std::vector<std::string>{data.m_SummonedMonster, data.m_SummonedMonster2}));
        const std::vector<nlohmann::json> powerUps = Events("PowerUp");
        ASSERT_EQ(powerUps.size(), 1u);
        EXPECT_EQ(powerUps[0]["creatureName"], data.GetPowerUpMonster());
        EXPECT_EQ(powerUps[0]["creaturesCount"], 1);
    }

    int m_Releases = 0;
};

TEST_F(LongTutorialJourneys, TheFirstScriptPlaysItsWavesMeetsZuzuTwiceAndStartsTheStory)
{
    using Phase = RUI::Tutorial::TutorialPhase;
    auto run = std::make_shared<Orv::Test::FirstScriptRun>();
    WriteSettings("{}");
    StartGame("", {500, 900}, run);
    Do({"wait 1"});
    ASSERT_TRUE(run->Script());
    EXPECT_EQ(Profile().GetPlayerLevel(), 0);
    // The player's own part: the boss button, which only a tap hand points at, and the elements window's exit.
    std::vector<int> phasesAtZuzu;
    const auto act = [&]
    {
        const RUI::GUIButtonWithPrice* boss = run->Script()->BossButton();
        const RUI::GUIWindow* top = Windows().GetCurrentCommonWindow();
        if (boss && boss->GetNode().ActiveInHierarchy() && top == Windows().GetWindowByType(RUI::WinType::Main))
        {
            phasesAtZuzu.push_back(Profile().GetLastTutorialPhase());
            return Try("tap BtnBoss");
        }
        if (top == Windows().GetWindowByType(RUI::WinType::WinElements))
            return Try("key Escape");
        return false;
    };
    PlayThrough([&] { return Profile().GetLastTutorialPhase() == static_cast<int>(Phase::PowerUpTutorial); }, -1, act);
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t monstersBeforePowerUp = Profile().GetAllMonsters().size();
    PlayThrough([&] { return !run->IsRunning(); }, -1, act);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(run->IsRunning()) << "phase " << Profile().GetLastTutorialPhase();
    Do({"wait 3"});

    // The phases that report themselves did so in order, and the two fights against Zuzu raised the player twice:
    // the first from the boss button, the second from the main page's Battle, where the hand pointed.
    std::vector<std::string> tutorial = TutorialEvents();
    // Each wave of the first levelling phase reports that phase.
    tutorial.erase(std::unique(tutorial.begin(), tutorial.end()), tutorial.end());
    EXPECT_EQ(tutorial, (std::vector<std::string>{"Greetings", "BattleStarts1", "DrawFirstGesture", "LevelingToLevel2",
                                                  "TutorialEnded"}));
    for (const char* phase : {"FightingWave1", "FightingWave2", "SummonTutorial", "ActivateTutorial"})
        EXPECT_EQ(Events(phase).size(), 1u) << phase;
    EXPECT_EQ(phasesAtZuzu, std::vector<int>{static_cast<int>(Phase::LevelingToLevel2)});
    EXPECT_EQ(Profile().GetPlayerLevel(), 2);
    EXPECT_GE(run->WavesWon(), 12) << "waves 1 and 2, three in each levelling phase, one in each other fighting phase";
    EXPECT_GE(m_Releases, 2) << "the first super attack and one under the arrow";

    // The power-up ate the second summon as its material.
    ExpectTheForcedSummonsAndOnePowerUp();
    EXPECT_EQ(Profile().GetAllMonsters().size(), monstersBeforePowerUp - 1);
    // Three level fights, all won: Zuzu twice in the tutorial dungeon, then the story's first level. The waves
    // between them belong to no level.
    std::vector<std::string> levels;
    int waves = 0;
    for (const nlohmann::json& event : Events("LevelComplete"))
    {
        const std::string story = event["StoryName"];
        waves += story.empty() ? 1 : 0;
        if (story.empty())
            continue;
        levels.push_back(story + " " + event["StoryLevel"].dump());
        EXPECT_EQ(event["result"], 1);
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"Location 00 1", "Location 00 1", "Location 01 1"}));
    EXPECT_EQ(waves, run->WavesWon() + run->WavesLost());
    EXPECT_EQ(Profile().GetLastTutorialPhase(), RUI::Tutorial::TutorialEnded);
    EXPECT_FALSE(Profile().isTutorial());

    // Nothing is left behind: every gesture is free, no widget stays, and a ready super attack, a level-up or a
    // finished match moves nothing.
    EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u);
    EXPECT_TRUE(run->Script()->WithheldGestures().empty());
    EXPECT_FALSE(run->Script()->ListensForSuperAttacks());
    EXPECT_FALSE(run->Script()->HasGestureHint());
    EXPECT_FALSE(run->Script()->BossButton());
    EXPECT_FALSE(run->Script()->ExperienceBar());
    const int won = run->WavesWon();
    Hub().GetEventManager()->MonsterSuperAttackIsReady(nullptr);
    Hub().GetEventManager()->PlayerReadyToLevelUp(&Profile());
    Do({"wait 2"});
    EXPECT_NE(Hub().GetGameMode(), GameMode::Tutorial);
    EXPECT_NE(Windows().GetCurrentCommonWindow(), Windows().GetWindowByType(RUI::WinType::WinStoryMessage));
    EXPECT_EQ(run->WavesWon(), won);
    EXPECT_EQ(Profile().GetLastTutorialPhase(), RUI::Tutorial::TutorialEnded);
}

TEST_F(LongTutorialJourneys, TheSecondScriptPlaysEightBattlesWithRealSummonsAndAPowerUpToTheFirstPlanet)
{
    using Phase = RUI::TutorialNew::TutorialPhase;
    auto run = std::make_shared<Orv::Test::SecondScriptRun>();
    WriteSettings("{}");
    StartGame("", {500, 900}, run);
    Do({"wait 1"});
    ASSERT_TRUE(run->Script());
    // The fight of the fifth level is given up once, by the settings window. The power-up's material is given
    // as its phase begins.
    PlayThrough([&] { return Profile().GetLastTutorialPhase() == static_cast<int>(Phase::PowerUpTut); },
                static_cast<int>(Phase::GoToWave5));
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t monstersBeforePowerUp = Profile().GetAllMonsters().size();
    const int goblinsBeforePowerUp = Goblins();
    ASSERT_GE(goblinsBeforePowerUp, 1);
    PlayThrough([&] { return !run->IsRunning(); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(run->IsRunning()) << "phase " << Profile().GetLastTutorialPhase();
    Do({"wait 3"});

    // Eight battles and the one given up: level 4 is lost once by script and played again, level 5 again after the
    // defeat, and every battle reports itself.
    std::vector<int> levels;
    std::vector<int> results;
    for (const nlohmann::json& event : Events("LevelComplete"))
    {
        EXPECT_EQ(event["StoryName"], "Location 00");
        levels.push_back(event["StoryLevel"]);
        results.push_back(event["result"]);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 4, 5, 5, 6, 7}));
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 1, 1, 2, 1, 1, 1}));
    EXPECT_GE(m_Releases, 4) << "the first super attack, two in the third battle and one in the replay of level 4";

    // The two forced summons came from real summons, joined the team, and the power-up ate the given material.
    ExpectTheForcedSummonsAndOnePowerUp();
    const TutorialData& data = BasicParams::Tutorial();
    std::vector<std::string> team;
    for (const MyMonster* monster : Profile().GetTeam())
        if (monster)
            team.push_back(monster->GetName());
    for (const std::string& name : {data.m_SummonedMonster, data.m_SummonedMonster2})
        EXPECT_NE(std::find(team.begin(), team.end(), name), team.end()) << name;
    EXPECT_EQ(Goblins(), goblinsBeforePowerUp - 1);
    EXPECT_EQ(Profile().GetAllMonsters().size(), monstersBeforePowerUp - 1);

    // The phases' events, the first gesture's, none for hiding the interface; the player stands on planet 1.
    const std::vector<std::string> tutorial = TutorialEvents();
    EXPECT_NE(std::find(tutorial.begin(), tutorial.end(), "DrawFirstGesture"), tutorial.end());
    EXPECT_EQ(std::find(tutorial.begin(), tutorial.end(), "HideUI"), tutorial.end());
    EXPECT_EQ(std::count(tutorial.begin(), tutorial.end(), "GoToWave5"), 2);
    EXPECT_EQ(std::count(tutorial.begin(), tutorial.end(), "GoToWave4Again"), 1);
    EXPECT_EQ(Profile().GetLastTutorialPhase(), 30000);
    EXPECT_FALSE(Profile().isTutorial());
    EXPECT_EQ(Profile().GetPlayerPlanet(), 1);

    // Nothing is left behind: every gesture is free, and a ready super attack or a finished match moves nothing.
    EXPECT_EQ(BattleManager::GetAvailableGestures().size(), 5u);
    EXPECT_TRUE(run->Script()->WithheldGestures().empty());
    EXPECT_FALSE(run->Script()->ListensForSuperAttacks());
    Hub().GetEventManager()->MonsterSuperAttackIsReady(nullptr);
    Do({"wait 2"});
    EXPECT_EQ(Hub().GetGameMode() == GameMode::Tutorial, false);
    EXPECT_EQ(Profile().GetLastTutorialPhase(), 30000);
}

} // namespace
