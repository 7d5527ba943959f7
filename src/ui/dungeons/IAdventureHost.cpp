/*
 * Keeps one global host pointer that is not owned here and starts as null.
 */
#include "ui/dungeons/IAdventureHost.h"

namespace RUI
{

namespace
{
IAdventureHost* g_AdventureHost = nullptr;
}

IAdventureHost* IAdventureHost::Current()
{
    return g_AdventureHost;
}

void IAdventureHost::SetCurrent(IAdventureHost* host)
{
    g_AdventureHost = host;
}

} // namespace RUI
