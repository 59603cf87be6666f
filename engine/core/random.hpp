#pragma once
// Seedable random numbers with the same sequence on every platform (PCG32, own range mapping).
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();

    // Lower bound included, upper excluded; an empty range returns `min`.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    // In [0, 1], both ends included.
    float Value();

  private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace engine
