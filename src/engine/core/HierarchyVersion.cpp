/*
 * Keeps one process-wide counter; callers compare it with a remembered value to notice changes.
 */
#include "engine/core/HierarchyVersion.h"

namespace Engine
{

namespace
{

std::uint64_t s_Version = 0;

} // namespace

std::uint64_t HierarchyVersion::Current()
{
    return s_Version;
}

void HierarchyVersion::Changed()
{
    ++s_Version;
}

} // namespace Engine
