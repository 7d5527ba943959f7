#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IArenaHost;
namespace Engine
{
class Routine;
}

/// The arena's made-up opponents: a search that pretends to wait for a few seconds, then names an opponent and
/// has the hub start the arena battle. No other player and no server take part.
class ArenaManager
{
public:
    /// The built-in resource of opponent names, one a line.
    static constexpr const char* NamesResource = "Texts/Names.txt";
    static constexpr float MinWait = 3.0f;
    static constexpr float MaxWait = 5.0f;
    /// The chance of a name from the list; the others are "Zediviv" and a number.
    static constexpr float ListedNameChance = 0.7f;
    static constexpr const char* NumberedNamePrefix = "Zediviv";
    static constexpr int NumberedNameEnd = 99999;

    /// Reads the names from the built-in resource.
    explicit ArenaManager(IArenaHost& host);
    /// Names split at every line feed, empty ones kept; without a text every opponent has the numbered name.
    ArenaManager(IArenaHost& host, std::optional<std::string> names);
    ~ArenaManager();
    ArenaManager(const ArenaManager&) = delete;
    ArenaManager& operator=(const ArenaManager&) = delete;

    /// Shows the waiting panel and starts the wait on the routine host.
    void StartArenaSearch();
    /// The panel goes at once; the running wait ends without starting anything.
    void CancelArena();
    bool LookingForArena() const;

    const std::vector<std::string>& PlayerNames() const;
    /// A listed name with ListedNameChance, else the numbered form.
    std::string ChooseOpponentName() const;

private:
    struct State;
    static std::string ChooseName(const State& state);
    static Engine::Routine WaitForMatch(std::shared_ptr<State> state, float seconds);

    std::shared_ptr<State> m_State;
};
