#pragma once
// Counts every global heap allocation of the benchmark process, so frame benchmarks can report
// `allocs_per_frame`.
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
