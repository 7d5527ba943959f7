/*
 * Runs a search as a timed wait: StartArenaSearch raises a flag, shows the waiting panel and
 * launches WaitForMatch, which later picks a name and calls the host. Manager and wait share only
 * a State, so CancelArena and the destructor do not stop the routine itself; they change the
 * state, and the wait looks at it when its time is up.
 */
#include "battle/arena/ArenaManager.h"

#include "battle/arena/IArenaHost.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/io/Resources.h"
#include "foundation/assets/RoutineHost.h"

/// Shared with the waits, which may outlive the manager: a manager that is gone leaves no host to call.
struct ArenaManager::State
{
    IArenaHost* host = nullptr;
    std::vector<std::string> names;
    bool looking = false;
};

namespace
{

// The piece after the last line feed counts as well: a text ending in one yields an empty last
// name, and an empty text yields one empty name.
std::vector<std::string> SplitLines(const std::string& text)
{
    // Only line feeds split: a carriage return stays part of its name.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

ArenaManager::ArenaManager(IArenaHost& host) : ArenaManager(host, Engine::Resources::Read(NamesResource)) {}

ArenaManager::ArenaManager(IArenaHost& host, std::optional<std::string> names) : m_State(std::make_shared<State>())
{
    m_State->host = &host;
    if (names)
        m_State->names = SplitLines(*names);
    else
        Engine::Log::Warning("No arena opponent names: every opponent gets a numbered name");
}

ArenaManager::~ArenaManager()
{
    m_State->host = nullptr;
    m_State->looking = false;
}

bool ArenaManager::LookingForArena() const
{
    return m_State->looking;
}

const std::vector<std::string>& ArenaManager::PlayerNames() const
{
    return m_State->names;
}

std::string ArenaManager::ChooseOpponentName() const
{
    return ChooseName(*m_State);
}

std::string ArenaManager::ChooseName(const State& state)
{
    // With no names loaded the numbered form is always used. Passing the size as upper bound
    // relies on Range leaving that bound out.
    if (Engine::Random::Value() < ListedNameChance && !state.names.empty())
        return state.names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(state.names.size())))];
    return NumberedNamePrefix + std::to_string(Engine::Random::Range(1, NumberedNameEnd));
}

// Static, with the state passed by value: the coroutine's frame holds its own reference, so the
// state lives through the wait even if the manager does not.
Engine::Routine ArenaManager::WaitForMatch(std::shared_ptr<State> state, float seconds)
{
    co_await Engine::WaitSeconds(seconds);
    // A cancelled search runs out its wait and starts nothing; so does one whose manager is gone.
    if (!state->looking || !state->host)
        co_return;
    const std::string name = ChooseName(*state);
    state->host->StartArenaBattle();
    state->host->ShowBattleTextOnTheScreen(name);
    state->host->SetWaitingArena(false);
    // Cleared last, so LookingForArena still says true during the host calls.
    state->looking = false;
}

void ArenaManager::StartArenaSearch()
{
    m_State->looking = true;
    m_State->host->SetWaitingArena(true);
    RoutineHost::Start(WaitForMatch(m_State, Engine::Random::Range(MinWait, MaxWait)));
}

void ArenaManager::CancelArena()
{
    m_State->looking = false;
    m_State->host->SetWaitingArena(false);
}
