#pragma once
// Counts every global heap allocation of the benchmark process, so frame benchmarks can report
// `allocs_per_frame`. To find where a stray allocation comes from, a benchmark can watch a
// stretch of code (a frame): the first allocation made while watching records its call stack,
// kept if the benchmark then counts that frame, and ReportWatched prints it (set
// BB_BENCH_ALLOC_TRACE=1 to have the frame benchmarks do so).
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

// Whether BB_BENCH_ALLOC_TRACE asks for the call stack of the first stray allocation.
bool AllocationTraceWanted();
// Between these, the first allocation records its call stack (a new watch forgets one that was
// not kept).
void WatchAllocations();
void StopWatchingAllocations();
// Keeps what the last watch recorded, if anything; the first kept stack is the one reported.
void KeepWatched();
// Prints the kept call stack to stderr, under `what`, if one was kept; once per run.
void ReportWatched(const char* what);

}  // namespace bench
