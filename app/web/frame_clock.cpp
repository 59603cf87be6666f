/*
 * Measures the time between successive timestamps and turns a target frame rate into a whole
 * number of refreshes.
 */
#include "app/web/frame_clock.hpp"

#include <algorithm>
#include <cmath>

namespace bb::web {
namespace {

constexpr double kAssumedRefreshRate = 60.0;

}  // namespace

std::optional<double> FrameClock::Next(double nowMs) {
    if (paused_)
        return std::nullopt;
    const std::optional<double> last = lastMs_;
    lastMs_ = nowMs;
    if (!last)
        return std::nullopt;
    // A timestamp that goes backwards gives 0, not a negative step.
    return std::clamp((nowMs - *last) / 1000.0, 0.0, kMaxFrameSeconds);
}

int RefreshesPerFrame(int targetFrameRate) {
    if (targetFrameRate <= 0)
        return 1;
    // A target of 30 gives 2, 24 gives 2.5 rounded up to 3, and 144 rounds to 0, which is raised
    // to 1.
    return std::max(1, static_cast<int>(std::lround(kAssumedRefreshRate / targetFrameRate)));
}

}  // namespace bb::web
