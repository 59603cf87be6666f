#pragma once
// Integer helpers that never leave the 32-bit range: counters and money saturate at the limits
// instead of overflowing, and numbers read from saves are clamped or wrapped into the range they
// are used for. The arithmetic runs in 64 bits, so no intermediate step can overflow either.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSub(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}

// `value` held to [lo, hi]; lo must not exceed hi.
constexpr int ClampToRange(int value, int lo, int hi) {
    return std::clamp(value, lo, hi);
}

// `value` moved by whole cycles of (hi - lo + 1) into [lo, hi]; lo must not exceed hi.
constexpr int WrapToRange(int value, int lo, int hi) {
    const std::int64_t span = std::int64_t{hi} - lo + 1;
    std::int64_t offset = (std::int64_t{value} - lo) % span;
    if (offset < 0)
        offset += span;
    return static_cast<int>(lo + offset);
}

}  // namespace game
