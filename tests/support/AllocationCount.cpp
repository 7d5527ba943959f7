#include "support/AllocationCount.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace
{
std::atomic<std::uint64_t> g_Allocations{0};
std::atomic<bool> g_Tracing{false};
thread_local bool t_InTrace = false;

/// Writes the caller's stack to standard error, unsymbolised frames resolved by addr2line or gdb afterwards.
void TraceAllocation(std::size_t size)
{
    if (!g_Tracing.load(std::memory_order_relaxed) || t_InTrace)
        return;
    t_InTrace = true;
    void* frames[32];
    const int count = backtrace(frames, 32);
    char header[64];
    const int length = std::snprintf(header, sizeof header, "allocation of %zu bytes:\n", size);
    if (write(STDERR_FILENO, header, static_cast<std::size_t>(length)) < 0)
        std::abort();
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    t_InTrace = false;
}

// Both stand unused under the address sanitizer, whose allocator stays in place.
[[maybe_unused]] void* Allocate(std::size_t size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    TraceAllocation(size);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

[[maybe_unused]] void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    TraceAllocation(size);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align))
        return p;
    throw std::bad_alloc();
}
} // namespace

std::uint64_t AllocationCount()
{
    return g_Allocations.load(std::memory_order_relaxed);
}

void TraceAllocations(bool on)
{
    if (on)
    {
        // The first backtrace loads the unwinder, which allocates: do it before tracing starts.
        void* frame[1];
        backtrace(frame, 1);
    }
    g_Tracing.store(on, std::memory_order_relaxed);
}

// The address sanitizer keeps its own allocator, which checks each delete against its new.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
#endif
