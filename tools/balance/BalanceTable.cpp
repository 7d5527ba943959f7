/*
 * Turns the results of a balance run into text tables, one block per grade. PrintTable takes the
 * team and monster records from the analyser, adds the monsters up by element, and passes each set
 * to PrintRows, which sorts and prints it. The analyser is only read, so the table can be printed
 * again.
 */
#include "balance/BalanceTable.h"

#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <map>
#include <vector>

namespace Balance
{

namespace
{

using Results = Game::GameManagerAnalyser::BattlesResults;

// Indexed by the number of the monster's element type, so the order must match that enumeration.
constexpr std::array<const char*, 6> ELEMENT_NAMES = {"Fire", "Water", "Air", "Earth", "Light", "Dark"};

// Draws count as battles played: 3 wins, 1 loss and 1 draw give 60. No battles give 0 instead of a
// division by zero.
double WinRate(const Results& r)
{
    const int played = r.Wins + r.Loses + r.Draws;
    return played ? 100.0 * r.Wins / played : 0.0;
}

// Takes the rows by value, so sorting leaves the caller's records in their order. The sort is
// stable: rows with equal rates keep the order they came in.
void PrintRows(std::ostream& out, const char* title, std::vector<Results> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Results& a, const Results& b) { return WinRate(a) > WinRate(b); });
    out << fmt::format("  {:<34} {:>6} {:>6} {:>6} {:>7}\n", title, "wins", "losses", "draws", "win %");
    for (const Results& r : rows)
        out << fmt::format("  {:<34} {:>6} {:>6} {:>6} {:>6.1f}%\n", r.Name, r.Wins, r.Loses, r.Draws, WinRate(r));
}

std::string ElementOf(const std::string& name)
{
    const Monster* monster = MonstersManager::GetMonsterByName(name);
    // An unknown monster gets an index past the end, so it shares the "?" answer with an element
    // type outside the list.
    const auto e = monster ? static_cast<std::size_t>(monster->GetElementType()) : ELEMENT_NAMES.size();
    return e < ELEMENT_NAMES.size() ? ELEMENT_NAMES[e] : "?";
}

} // namespace

void PrintTable(std::ostream& out, const Game::GameManagerAnalyser& analyser)
{
    for (const auto& [grade, teams] : analyser.GetTeamResults())
    {
        out << fmt::format("Grade {}\n", grade);
        if (teams.empty())
        {
            out << "  fewer than two monsters of the chosen elements: no teams\n";
            continue;
        }
        PrintRows(out, "team", teams);
        std::vector<Results> monsters;
        std::map<std::string, Results> elements;
        // Looked up with find because the analyser is const. A grade without monster records still
        // prints the headings, with no rows below.
        const auto it = analyser.GetMonsterResults().find(grade);
        if (it != analyser.GetMonsterResults().end())
            for (const auto& [name, record] : it->second)
            {
                monsters.push_back(record);
                // The first monster of an element creates its entry and later ones add to it:
                // monsters with 3 and 5 wins give their element 8.
                Results& sum = elements[ElementOf(name)];
                sum.Name = ElementOf(name);
                sum.Wins += record.Wins;
                sum.Loses += record.Loses;
                sum.Draws += record.Draws;
            }
        PrintRows(out, "monster", monsters);
        std::vector<Results> byElement;
        for (const auto& [name, record] : elements)
            byElement.push_back(record);
        PrintRows(out, "element (a monster's battles)", byElement);
    }
}

} // namespace Balance
