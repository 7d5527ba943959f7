// The balance harness: whole runs over the fixture lists, played to their end without a window or profile.
#include "HubFixture.h"
#include "gameflow/devtools/GameManagerAnalyser.h"
#include "player/dungeons/Dungeon.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "support/LogCapture.h"

#include <numeric>

namespace HubTest
{
namespace
{

using Analyser = Game::GameManagerAnalyser;
using Flags = std::array<bool, 6>;
constexpr Flags ALL = {true, true, true, true, true, true};

/// The fixture lists with some monsters' factors replaced.
class PatchedLists : public FixtureLists
{
public:
    /// name -> {factor -> value}
    std::map<std::string, std::map<std::string, double>> m_Factors;
    /// Copies of a monster under another name and element: {copy, {original, element}}.
    std::map<std::string, std::pair<std::string, std::string>> m_Copies;

    std::optional<std::string> Read(const std::string& resourcePath) const override
    {
        if (resourcePath != "Lists/MonstersList")
            return FixtureLists::Read(resourcePath);
        Game::JsonValue list = Game::JsonValue::parse(ReadText(ORV_PLAYER_FIXTURES "/monsters.json"));
        for (const auto& [copy, from] : m_Copies)
            for (const auto& monster : Game::JsonValue(list))
                if (monster["params"]["name"] == from.first)
                {
                    Game::JsonValue made = monster;
                    made["params"]["name"] = copy;
                    made["params"]["elementType"] = from.second;
                    list.push_back(made);
                }
        for (auto& monster : list)
            if (const auto it = m_Factors.find(monster["params"]["name"].get<std::string>()); it != m_Factors.end())
                for (const auto& [factor, value] : it->second)
                    monster["koeffs"][factor] = value;
        return Game::Utils::Json::JsonFileSaver::EncObj(list);
    }
};

class BalanceRunTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The catalogue merges what each run installs; every run starts from its own lists.
        MonstersManager::Reset();
    }

    void TearDown() override
    {
        if (m_Hub)
        {
            GetWorld().Quit();
            Step();
            RoutineHost::Set(nullptr);
            Engine::World::Reset();
        }
        WorldFixture::TearDown();
    }

    /// Starts a run and steps it until it ends; false when it does not end within maxFrames.
    bool Run(const Flags& grades, const Flags& elements, int battles, int maxFrames = 3000)
    {
        Game::Network::LoaderConfig config;
        // A folder per run: a cache of earlier lists would win over the patched ones.
        config.m_CacheFolder = (m_Data / ("cache" + std::to_string(++m_Runs))).string();
        std::filesystem::create_directories(config.m_CacheFolder);
        config.m_BuiltIn = std::make_shared<PatchedLists>(m_Lists);
        m_Hub = Engine::Node::Create("GameManager")->AddComponent<Analyser>();
        RoutineHost::Set(m_Hub);
        m_Hub->Configure(config, std::make_shared<Game::GameSaverStore>(m_Data.Path()));
        m_Hub->SetScreens(&m_Screens);
        m_Hub->SetRun(grades, elements, battles);
        for (int i = 0; i < maxFrames && !m_Hub->IsFinished(); ++i)
            Step();
        return m_Hub->IsFinished();
    }

    static int Played(const Analyser::BattlesResults& r) { return r.Wins + r.Loses + r.Draws; }

    /// Every record of a grade: wins, losses and draws summed.
    std::array<int, 3> Totals(int grade) const
    {
        std::array<int, 3> sum{};
        for (const auto& r : m_Hub->GetTeamResults().at(grade))
            sum = {sum[0] + r.Wins, sum[1] + r.Loses, sum[2] + r.Draws};
        return sum;
    }

    static Flags Grade(int g)
    {
        Flags f{};
        f[static_cast<std::size_t>(g - 1)] = true;
        return f;
    }

    Orv::Test::TempFolder m_Data;
    RecordingScreens m_Screens;
    PatchedLists m_Lists;
    Analyser* m_Hub = nullptr;
    int m_Runs = 0;
};

TEST_F(BalanceRunTest, EveryOrderedPairingOfAGradeIsFoughtOnceAndTheRunEndsByItself)
{
    m_Lists.m_Copies["Squire_Fire"] = {"Knight_Fire", "Light"};
    LogCapture log;
    ASSERT_TRUE(Run(Grade(3), ALL, 1));
    const std::size_t pool = MonstersManager::GetAllMonstersWithGrade(3).size();
    ASSERT_EQ(pool, 3u);
    const auto& teams = m_Hub->GetTeamResults().at(3);
    ASSERT_EQ(teams.size(), 3u);
    const int n = static_cast<int>(teams.size());
    EXPECT_EQ(m_Hub->GetBattlesPlayed(), n * n);
    EXPECT_EQ(m_Hub->GetBattlesTotal(), n * n);
    // Each battle counts one result for each side; a team that fought itself won and lost that one.
    const auto [wins, losses, draws] = Totals(3);
    EXPECT_EQ(wins + draws, n * n);
    EXPECT_EQ(losses + draws, n * n);
    for (const auto& team : teams)
        EXPECT_EQ(Played(team), 2 * n) << team.Name;
    for (const auto& [name, monster] : m_Hub->GetMonsterResults().at(3))
        EXPECT_EQ(Played(monster), 2 * n * static_cast<int>(pool - 1)) << name;
    for (const char* progress : {"3/9", "6/9", "9/9"})
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, progress), 1) << progress;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Finished grade 3"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Finished completly"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "wrong"), 0);
}

TEST_F(BalanceRunTest, AnExcludedElementNeverTakesPartAndAGradeWithoutTeamsIsPassedOver)
{
    // Grade 2 holds a single monster, so it has no team; without Air grade 3 keeps only two of its three.
    m_Lists.m_Copies["Squire_Fire"] = {"Knight_Fire", "Air"};
    Flags grades = Grade(2);
    grades[2] = true;
    Flags elements = ALL;
    elements[static_cast<std::size_t>(ElementType::Air)] = false;
    ASSERT_TRUE(Run(grades, elements, 2));
    EXPECT_TRUE(m_Hub->GetTeamResults().at(2).empty());
    EXPECT_EQ(m_Hub->GetTeamResults().at(3).size(), 1u);
    for (const auto& [grade, monsters] : m_Hub->GetMonsterResults())
        for (const auto& [name, record] : monsters)
            EXPECT_NE(MonstersManager::GetMonsterByName(name)->GetElementType(), ElementType::Air) << name;
    const int n = static_cast<int>(m_Hub->GetTeamResults().at(3).size());
    ASSERT_GT(n, 0);
    EXPECT_EQ(m_Hub->GetBattlesPlayed(), n * n * 2);
}

TEST_F(BalanceRunTest, NoGradeChosenEndsAtOnceAndAFightNobodyCanWinIsCountedForNobody)
{
    ASSERT_TRUE(Run(Flags{}, ALL, 1));
    EXPECT_EQ(m_Hub->GetBattlesPlayed(), 0);
    TearDown();
    SetUp();
    m_Hub = nullptr;

    // Monsters that can hardly be hurt fight until the battle clock's limit.
    for (const char* name : {"Knight_Fire", "Sprite_Fire"})
        m_Lists.m_Factors[name] = {{"Hitpoints", 1000.0}, {"Attack", 0.0}};
    LogCapture log;
    ASSERT_TRUE(Run(Grade(3), ALL, 1));
    const auto [wins, losses, draws] = Totals(3);
    EXPECT_EQ(wins + losses, 0);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Nobody won Sprite_Fire;Knight_Fire against Sprite_Fire;Knight_Fire"),
              1);
}

TEST_F(BalanceRunTest, AMonsterMadeMuchStrongerWinsMostOfItsGrade)
{
    m_Lists.m_Factors["Knight_Fire"] = {{"Hitpoints", 6.0}, {"Attack", 6.0}};
    ASSERT_TRUE(Run(Grade(3), ALL, 3));
    const auto& monsters = m_Hub->GetMonsterResults().at(3);
    ASSERT_GE(monsters.size(), 2u);
    const auto rate = [](const Analyser::BattlesResults& r) { return double(r.Wins) / std::max(1, Played(r)); };
    const auto best = std::max_element(monsters.begin(), monsters.end(),
                                       [&](const auto& a, const auto& b) { return rate(a.second) < rate(b.second); });
    EXPECT_EQ(best->first, "Knight_Fire");
}

} // namespace
} // namespace HubTest
