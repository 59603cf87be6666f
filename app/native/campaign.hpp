#pragma once
// One simulated player's campaign: a new player (a world of its own, its store in memory only,
// so nothing is read from or written to any data folder) plays from the first level through the
// catalogue, once or twice round, trying each lost level again as a player would, up to a cap of
// attempts. Each level gives one JSON line:
//   {"persona":"planner","seed":1,"level":1,"attempts":1,"won":true,"turns":5,"kills":10,
//    "balance":50,"upgrades":{"power":1,"money":1},"seconds":25.13}
// `level` is the saved level counter when the level starts; `balance` and `upgrades` (the two
// upgrade levels) are as they were then; `turns` and `kills` are the winning attempt's (null
// without a win); `seconds` is the game time from the level's start to its last outcome, over
// all attempts. A level given up with the restart button (the offered figure fits nowhere)
// counts as a lost attempt. A level not won within the cap ends the campaign after its line.
#include <cstdint>
#include <optional>
#include <string>

#include "app/native/options.hpp"
#include "app/native/persona.hpp"

namespace game {
struct GameContent;
}

namespace app {

struct CampaignPlan {
    Persona persona = Persona::Planner;
    std::uint64_t seed = 1;
    int attempts = 20;
    int passes = 1;
    std::optional<ScreenSize> screen;
};

struct CampaignResult {
    std::string lines;                   // one per level, each ending in a newline
    std::optional<std::string> failure;  // the game stopped moving on
};

// Plays on `content`, which the campaign's world uses as its own (its balance changes).
CampaignResult PlayCampaign(const CampaignPlan& plan, game::GameContent& content);

}  // namespace app
