#pragma once

#include <cstdint>

/// How many times operator new has run in this process so far. A program that compiles AllocationCount.cpp (the
/// benches, the engine tests) replaces the global allocation functions to count them; a relaxed atomic keeps the
/// cost to everything else small. Measure a stretch by the difference of two readings. Under the address sanitizer,
/// whose allocator stays in place, the count stays at zero: see CountsAllocations().
std::uint64_t AllocationCount();

/// While on, every counted allocation writes its stack to standard error: how a bench finds what still allocates
/// (ORV_TRACE_ALLOCATIONS=1 in the benches that support it).
void TraceAllocations(bool on);

/// Whether AllocationCount() means anything in this build.
constexpr bool CountsAllocations()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}
