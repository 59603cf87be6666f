#pragma once
// Steps a world on the fake clock at 1/60 s per frame for about `seconds`.
#include "engine/core/world.hpp"

namespace test {

inline void RunSeconds(engine::World& world, double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
        world.Tick(kFrame);
}

}  // namespace test
