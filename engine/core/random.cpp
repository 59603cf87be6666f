/*
 * A PCG32 generator: a 64-bit linear congruential state scrambled into 32-bit outputs. Every draw
 * goes through NextU32, so results repeat only with the same seed and the same sequence of calls.
 */
#include "engine/core/random.hpp"

namespace engine {

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask avoids an undefined shift by 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    // With a span of 3, limit is 4294967295, so just one raw value is redrawn.
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    constexpr std::uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
