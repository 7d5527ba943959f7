// The balance run: pairings of two-monster teams fought in fast mode, counted per team and per monster.

#include "gameflow/devtools/GameManagerAnalyser.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/assets/PrefabManager.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

namespace Game
{

namespace
{

constexpr int TEAM_GRADE = 6;
constexpr int TEAM_LEVEL = 40;

float RealNow()
{
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

} // namespace

// Has to come before InitGame, which without it only prepares the prefab buffer. A battle count of
// zero or less becomes 1.
void GameManagerAnalyser::SetRun(const std::array<bool, 6>& grades, const std::array<bool, 6>& elements,
                                 int battlesPerPairing)
{
    m_Playing = true;
    m_Grades = grades;
    m_ElementTypes = elements;
    BATTLES = std::max(1, battlesPerPairing);
}

// Each team meets every team of its grade, itself included, so the count is squared: 3 teams at 2
// battles a pairing make 3 * 3 * 2 = 18. It is 0 until InitGame has built the lists.
int GameManagerAnalyser::GetBattlesTotal() const
{
    int total = 0;
    for (const auto& [grade, teams] : m_Battles)
        total += static_cast<int>(teams.size() * teams.size()) * BATTLES;
    return total;
}

void GameManagerAnalyser::InitGame()
{
    if (!m_Playing)
    {
        PrefabManager::PreparePrefabBuffer([] {});
        return;
    }
    SetGameMode(GameMode::TestMode);
    // An existing battle manager means that the lists are built; a further call keeps them and
    // their counts and goes straight on to the next armies.
    if (!GetBattleManager())
    {
        m_Current1 = m_Current2 = m_CurrentBattles = 0;
        MakeBattleManager();
        m_Battles.clear();
        m_HeroesBattles.clear();
        const auto selected = [this](const Monster* monster)
        {
            const int element = static_cast<int>(monster->GetElementType());
            // An element value outside the array counts as not chosen, which also keeps the index
            // in range.
            return element >= 0 && element < static_cast<int>(m_ElementTypes.size()) &&
                   m_ElementTypes[static_cast<std::size_t>(element)];
        };
        for (int grade = 1; grade <= static_cast<int>(m_Grades.size()); ++grade)
        {
            if (!m_Grades[static_cast<std::size_t>(grade - 1)])
                continue;
            // The run starts at the lowest chosen grade. With none chosen it stays -1, which
            // MakeNextArmies takes as the end of the run.
            if (m_CurrentGrade == -1)
                m_CurrentGrade = grade;
            const std::vector<Monster*>& pool = MonstersManager::GetAllMonstersWithGrade(grade);
            std::vector<BattlesResults>& teams = m_Battles[grade];
            std::map<std::string, BattlesResults>& heroes = m_HeroesBattles[grade];
            for (const Monster* a : pool)
            {
                if (!selected(a))
                    continue;
                const std::string& nameA = a->GetName();
                heroes.try_emplace(nameA, BattlesResults{nameA, nameA, nameA});
                for (const Monster* b : pool)
                {
                    // The strict name order keeps one of the two spellings of a pair and no
                    // monster beside itself: A, B and C give "B;A", "C;A" and "C;B".
                    if (!selected(b) || !(b->GetName() < nameA))
                        continue;
                    const std::string name = nameA + ";" + b->GetName();
                    // Two monsters of the same name in the pool would otherwise enter the same
                    // team twice.
                    if (std::none_of(teams.begin(), teams.end(), [&](const auto& t) { return t.Name == name; }))
                        teams.push_back({nameA, b->GetName(), name});
                }
            }
            Engine::Log::Warning("InitGame[{}]: {} => {}", grade, pool.size(), teams.size());
        }
    }
    MakeNextArmies();
    SetFastMode(true);
    SetBattleTimeScale(1.0f);
    GetBattleManager()->SetAutoBattle2(true);
}

// Looks at the chosen flags alone. A grade that turns out to have no teams is skipped by the loop
// in MakeNextArmies, which calls this again.
bool GameManagerAnalyser::NextGrade()
{
    for (int grade = m_CurrentGrade + 1; grade <= static_cast<int>(m_Grades.size()); ++grade)
        if (m_Grades[static_cast<std::size_t>(grade - 1)])
        {
            m_CurrentGrade = grade;
            return true;
        }
    return false;
}

// Counts like an odometer: battles of a pairing turn fastest, then the second team, then the
// first. With 3 teams and BATTLES at 2, calls 1 and 2 play team 0 against 0, calls 3 and 4 play 0
// against 1, and call 7 moves on to 1 against 0.
void GameManagerAnalyser::MakeNextArmies()
{
    if (m_Finished)
        return;
    if (m_CurrentGrade < 0)
    {
        Engine::Log::Error("Finished completly");
        m_Finished = true;
        return;
    }
    int n = static_cast<int>(m_Battles[m_CurrentGrade].size());
    if (m_CurrentBattles >= BATTLES)
    {
        ++m_Current2;
        m_CurrentBattles = 0;
    }
    if (n > 0 && m_Current2 >= n)
    {
        ++m_Current1;
        m_Current2 = 0;
        Engine::Log::Error("{}/{}", m_Current1 * n * BATTLES, n * n * BATTLES);
    }
    // A grade without teams (fewer than two monsters of the chosen elements) is passed over.
    while (m_Current1 >= n)
    {
        Engine::Log::Error("Finished grade {}", m_CurrentGrade);
        if (!NextGrade())
        {
            Engine::Log::Error("Finished completly");
            m_Finished = true;
            return;
        }
        // The indices belong to the finished grade's list, so all three start over before the new
        // list is used.
        m_Current1 = m_Current2 = m_CurrentBattles = 0;
        n = static_cast<int>(m_Battles[m_CurrentGrade].size());
    }
    const std::vector<BattlesResults>& list = m_Battles[m_CurrentGrade];
    BattleManager& battle = *GetBattleManager();
    for (int team = 0; team < TeamsCount; ++team)
    {
        // Team 0 takes the first index and the other side the second, so two different teams meet
        // in both seatings over a grade.
        const BattlesResults& record = list[static_cast<std::size_t>(team == 0 ? m_Current1 : m_Current2)];
        std::vector<MyMonster*> monsters;
        for (const std::string* name : {&record.Name1, &record.Name2})
            monsters.push_back(
                MyMonster::CreateMonster(*name, TEAM_GRADE, TEAM_LEVEL, GeneralQuality::Epic, 0, nullptr));
        battle.PlaceArmy(team, monsters);
    }
    battle.ResetMatchClock();
    // Real time, used only for the duration in the log; the time limit in Update goes by the
    // battle's own match duration.
    m_BattleStartTime = RealNow();
    ++m_CurrentBattles;
}

// Only notes the winner here; the counting waits for CleanAfterBattleComplete. The timer and mode
// are set after the base call, so they replace whatever it chose.
void GameManagerAnalyser::MatchIsOverPrivate(int teamWon, bool countWaves, bool /*gaveUp*/)
{
    GameManager::MatchIsOverPrivate(teamWon, countWaves, false);
    m_TeamWon = teamWon;
    SetModeTimer(1.0f);
    SetGameMode(GameMode::CleaningAfterBattle);
    Engine::Log::Warning("Match duration: {}", RealNow() - m_BattleStartTime);
}

// Stops a fight that runs past the limit. Leaving TestMode also keeps the next frames from
// stopping the same fight again.
void GameManagerAnalyser::Update()
{
    GameManager::Update();
    BattleManager* battle = GetBattleManager();
    if (m_Finished || !battle || GetGameMode() != GameMode::TestMode ||
        battle->GetMatchTimeDuration() <= MATCH_TIME_LIMIT)
        return;
    Engine::Log::Error("Nobody won {} within {} s", PairingName(), MATCH_TIME_LIMIT);
    battle->PrepareForReset(false);
    // No winner: CleanAfterBattleComplete turns -1 into a draw for both sides.
    m_TeamWon = -1;
    SetModeTimer(1.0f);
    SetGameMode(GameMode::CleaningAfterBattle);
}

// Gives "?" instead of indexing past a list, and uses find so that asking for a name adds no
// grade.
std::string GameManagerAnalyser::PairingName() const
{
    const auto it = m_Battles.find(m_CurrentGrade);
    if (it == m_Battles.end() || m_Current1 >= static_cast<int>(it->second.size()) ||
        m_Current2 >= static_cast<int>(it->second.size()))
        return "?";
    return it->second[static_cast<std::size_t>(m_Current1)].Name + " against " +
           it->second[static_cast<std::size_t>(m_Current2)].Name;
}

// Counts the outcome for the team and for each of its two monsters. A side without exactly two
// monsters is logged and not counted at all, so that team and monster totals stay in step.
void GameManagerAnalyser::Record(int team, BattlesResults& teamRecord, int outcome)
{
    BattleManager& battle = *GetBattleManager();
    std::vector<const MonsterOnTheField*> members;
    for (const MonsterOnTheField* monster : battle.GetFullTeam(team))
        if (monster && monster->GetMyMonster())
            members.push_back(monster);
    if (members.size() != 2)
    {
        Engine::Log::Error("wrong {} team members {}", team == 0 ? "my" : "enemy", members.size());
        return;
    }
    const auto count = [outcome](BattlesResults& record)
    {
        if (outcome < 0)
            ++record.Draws;
        else if (outcome == 1)
            ++record.Wins;
        else
            ++record.Loses;
    };
    std::map<std::string, BattlesResults>& heroes = m_HeroesBattles[m_CurrentGrade];
    for (const MonsterOnTheField* monster : members)
    {
        const std::string& name = monster->GetMyMonster()->GetName();
        // Finds the monster's existing record, or starts one at zero, and counts into it.
        count(heroes.try_emplace(name, BattlesResults{name, name, name}).first->second);
    }
    count(teamRecord);
}

// The order matters: the results are read from the teams still on the field, then the teams are
// cleared, and MakeNextArmies comes last because it moves the indices that name the records.
void GameManagerAnalyser::CleanAfterBattleComplete()
{
    GameManager::CleanAfterBattleComplete();
    ++m_BattlesPlayed;
    std::vector<BattlesResults>& list = m_Battles[m_CurrentGrade];
    // Seen from each side: with team 1 the winner, team 0 gets 0 and team 1 gets 1; with -1 both
    // get -1.
    const auto outcome = [this](int team) { return m_TeamWon < 0 ? -1 : (m_TeamWon == team ? 1 : 0); };
    Record(0, list[static_cast<std::size_t>(m_Current1)], outcome(0));
    // When a team fights itself both calls reach the same record, which then gains one win and one
    // loss, or two draws.
    Record(1, list[static_cast<std::size_t>(m_Current2)], outcome(1));
    BattleManager& battle = *GetBattleManager();
    battle.PrepareForReset(false);
    battle.ClearTeam(0);
    battle.ClearTeam(1);
    MakeNextArmies();
}

} // namespace Game
