#pragma once

#include "gameflow/GameManager.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Game
{

/// The hub of a balance run: every ordered pairing of two-monster teams made of the chosen grades and elements
/// fights in fast mode, and the wins and losses of each team and monster are counted. It runs without a profile,
/// windows or planet, and ends by itself once the last chosen grade is done.
class GameManagerAnalyser : public GameManager
{
public:
    struct BattlesResults
    {
        std::string Name1;
        std::string Name2;
        std::string Name;
        int Wins = 0;
        int Loses = 0;
        /// Battles that neither side won within the time limit.
        int Draws = 0;
    };
    using GradeTeams = std::map<int, std::vector<BattlesResults>>;
    using GradeMonsters = std::map<int, std::map<std::string, BattlesResults>>;

    static constexpr int HERO_TABLE_OFFSET = 7;
    /// Battle seconds after which a fight is stopped and counted for nobody (healers against themselves).
    static constexpr float MATCH_TIME_LIMIT = 600.0f;

    const char* TypeName() const override { return "GameManagerAnalyser"; }

    /// What to play; taken when the lists first arrive. The grades are 1 to 6, the elements by their value.
    void SetRun(const std::array<bool, 6>& grades, const std::array<bool, 6>& elements, int battlesPerPairing);

    void InitGame() override;
    void MatchIsOverPrivate(int teamWon, bool countWaves, bool gaveUp) override;
    void Update() override;
    void MakeNextArmies();
    void SaveToExcell() {}
    void PrefabsAreReady() {}

    bool IsFinished() const { return m_Finished; }
    const GradeTeams& GetTeamResults() const { return m_Battles; }
    const GradeMonsters& GetMonsterResults() const { return m_HeroesBattles; }
    /// Battles played so far and in all, over every chosen grade.
    int GetBattlesPlayed() const { return m_BattlesPlayed; }
    int GetBattlesTotal() const;
    int GetCurrentGrade() const { return m_CurrentGrade; }

protected:
    void CleanAfterBattleComplete() override;

private:
    /// Counts one side of the last battle: outcome 1 a win, 0 a loss, -1 a battle nobody won.
    void Record(int team, BattlesResults& teamRecord, int outcome);
    /// The next chosen grade above the current one that has teams; false when there is none.
    bool NextGrade();
    std::string PairingName() const;

    bool m_Playing = false;
    std::array<bool, 6> m_Grades{};
    std::array<bool, 6> m_ElementTypes{};
    int BATTLES = 1;
    float m_BattleStartTime = 0.0f;
    int m_TeamWon = 0;
    GradeTeams m_Battles;
    GradeMonsters m_HeroesBattles;
    int m_Current1 = 0;
    int m_Current2 = 0;
    int m_CurrentBattles = 0;
    int m_CurrentGrade = -1;
    int m_BattlesPlayed = 0;
    bool m_Finished = false;
};

} // namespace Game
