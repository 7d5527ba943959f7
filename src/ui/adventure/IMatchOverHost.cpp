/*
 * Keeps the result window's host as a plain pointer, null until one is set; this code does not own
 * it.
 */
#include "ui/adventure/IMatchOverHost.h"

namespace RUI
{

namespace
{
IMatchOverHost* s_Current = nullptr;
}

IMatchOverHost* IMatchOverHost::Current()
{
    return s_Current;
}

void IMatchOverHost::SetCurrent(IMatchOverHost* host)
{
    s_Current = host;
}

} // namespace RUI
