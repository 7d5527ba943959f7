/*
 * Holds the current home host as a plain pointer, without owning it.
 */
#include "ui/home/IHomeHost.h"

namespace RUI
{

namespace
{
IHomeHost* g_HomeHost = nullptr;
}

IHomeHost* IHomeHost::Current()
{
    return g_HomeHost;
}

void IHomeHost::SetCurrent(IHomeHost* host)
{
    g_HomeHost = host;
}

} // namespace RUI
