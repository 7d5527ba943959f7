/*
 * Numbers GL contexts and tallies draws in file-wide variables.
 */
#include "engine/render/GlContext.h"

namespace Engine
{

namespace
{
unsigned g_Generation = 0;
// Survives End(), so a second Begin() gives 2, and names made in context 1 stay stale.
unsigned g_LastGeneration = 0;
RenderStats g_Stats;
} // namespace

unsigned GlContext::Generation()
{
    return g_Generation;
}

void GlContext::Begin()
{
    g_Generation = ++g_LastGeneration;
}

void GlContext::End()
{
    g_Generation = 0;
}

RenderStats& GlContext::Stats()
{
    return g_Stats;
}

void GlContext::CountDraw(int indices)
{
    ++g_Stats.drawCalls;
    g_Stats.triangles += indices / 3;
}

} // namespace Engine
