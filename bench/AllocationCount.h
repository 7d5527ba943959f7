#pragma once

#include <cstdint>

/// How many times operator new has run in this process so far. The bench program replaces the global allocation
/// functions to count them; a relaxed atomic keeps the cost to the other benches small.
std::uint64_t AllocationCount();
