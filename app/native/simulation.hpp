#pragma once
// Many simulated campaigns (every persona asked for × every seed of the range, or of one shard
// of it), played on worker threads, each campaign in a world of its own with its own copy of the
// content and a store in memory only: nothing is written anywhere. The lines go to `out` in the
// order of the campaigns (persona, then seed), whatever the number of threads.
#include <cstdio>
#include <string>

#include "app/native/options.hpp"

namespace app {

// 0 when every campaign was played; 2 on bad content (said on `err` before anything is played);
// 1 when a campaign's game stopped moving on (said on `err`; the other lines are still written).
int RunSimulation(const SimulateOptions& options, const std::string& contentDir,
                  const std::optional<ScreenSize>& screen, std::FILE* out, std::FILE* err);

}  // namespace app
