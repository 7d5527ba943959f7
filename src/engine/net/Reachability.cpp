/*
 * Answers from one process-wide state whether requests may go out: a hook, while set, decides at
 * each call, otherwise the stored flag does, which Set keeps updating meanwhile.
 */
#include "engine/net/Reachability.h"

namespace Engine
{

namespace
{
struct State
{
    bool reachable = true;
    std::function<bool()> hook;
};
State& TheState()
{
    static State state;
    return state;
}
} // namespace

bool Reachability::IsReachable()
{
    const State& s = TheState();
    return s.hook ? s.hook() : s.reachable;
}

void Reachability::Set(bool reachable)
{
    TheState().reachable = reachable;
}

void Reachability::SetHook(std::function<bool()> hook)
{
    TheState().hook = std::move(hook);
}

} // namespace Engine
