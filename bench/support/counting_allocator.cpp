#include "support/counting_allocator.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::uint64_t g_allocations = 0;

// The watch keeps raw return addresses only: capturing must not allocate in turn.
constexpr int kMaxFrames = 48;
bool g_watching = false;
bool g_recorded = false;  // the current watch has a stack
bool g_kept = false;      // a stack has been kept for the report
void* g_frames[kMaxFrames];
int g_frameCount = 0;

void Count() {
    ++g_allocations;
    if (g_watching && !g_recorded) {
        g_watching = false;  // backtrace itself must not come back here
        g_frameCount = backtrace(g_frames, kMaxFrames);
        g_recorded = true;
    }
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() {
    return g_allocations;
}

bool AllocationTraceWanted() {
    const char* value = std::getenv("BB_BENCH_ALLOC_TRACE");
    return value && *value && *value != '0';
}

void WatchAllocations() {
    if (!g_kept) {
        // The first call loads the unwinder, which allocates: do it before watching.
        static bool primed = [] {
            void* frame[1];
            return backtrace(frame, 1) >= 0;
        }();
        (void)primed;
        g_recorded = false;
        g_watching = true;
    }
}

void StopWatchingAllocations() {
    g_watching = false;
}

void KeepWatched() {
    g_kept = g_kept || g_recorded;
}

void ReportWatched(const char* what) {
    static bool reported = false;
    if (!g_kept || reported)
        return;
    reported = true;
    std::fprintf(stderr, "%s: the first allocation while watched came from\n", what);
    std::fflush(stderr);
    backtrace_symbols_fd(g_frames, g_frameCount, STDERR_FILENO);
}
}  // namespace bench

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
