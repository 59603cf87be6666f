#pragma once
// The headless game played by the bot until it has seen a number of outcomes: one JSON line per
// outcome on `out`, a message on `err` when the game stops moving on.
#include <cstdio>
#include <functional>

#include "app/native/persona.hpp"
#include "engine/core/world.hpp"

class BalanceData;

namespace app {

// A level that cannot be won would be played for ever: the run gives up on a level after this
// many outcomes, or this much game time, without a win.
struct AutoplayLimits {
    int triesPerLevel = 25;
    double secondsPerLevel = 30 * 60;
};

// 0 after `outcomes` outcomes, 1 when the bot found the game stuck, gave up on a level or the
// game asked to quit first. `afterFrame` runs after every frame, before the bot looks. The bot
// plays as `persona`, its chances seeded by `seed`.
int RunAutoplay(engine::World& world, const BalanceData& balance, long outcomes, std::FILE* out,
                std::FILE* err, const std::function<void()>& afterFrame = {},
                Persona persona = Persona::Planner, std::uint64_t seed = 0,
                const AutoplayLimits& limits = {});

}  // namespace app
