/*
 * Keeps the one host pointer that the overlay reads, null until one is set and never deleted here.
 */
#include "social/overlay/IOverlayHost.h"

namespace VeskNet
{

namespace
{
IOverlayHost* g_Current = nullptr;
}

IOverlayHost* IOverlayHost::Current()
{
    return g_Current;
}

void IOverlayHost::SetCurrent(IOverlayHost* host)
{
    g_Current = host;
}

} // namespace VeskNet
