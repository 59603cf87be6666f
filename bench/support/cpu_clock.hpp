#pragma once
// The calling thread's CPU time as a std::chrono clock. Benchmark timings use it instead of the
// wall clock: on a shared machine the time the thread spends waiting for a core is not its own.
#include <time.h>

#include <chrono>

namespace bench {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<rep>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec));
    }
};

}  // namespace bench
