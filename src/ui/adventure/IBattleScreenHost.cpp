/*
 * Keeps the current host as a plain pointer: null until one is set, replaced by each SetCurrent
 * and not deleted here.
 */
#include "ui/adventure/IBattleScreenHost.h"

namespace RUI
{

namespace
{
IBattleScreenHost* s_Current = nullptr;
}

IBattleScreenHost* IBattleScreenHost::Current()
{
    return s_Current;
}

void IBattleScreenHost::SetCurrent(IBattleScreenHost* host)
{
    s_Current = host;
}

} // namespace RUI
