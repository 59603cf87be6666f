#pragma once
// The snapshot sections of the game's flow and windows:
//   balance  the player's money
//   level    {number, index, title, started}: the level number shown, its catalogue index, the
//            title on screen and whether play has started; null before the first level is made
//   windows  the names of the windows shown: "game", "victory", "losing"
//   buttons  {name: {x, y}}: the screen centre of each visible button, in screen pixels from
//            the top-left corner, where a touch presses it: play, restart, settings,
//            upgrade_power, upgrade_money (game window), continue (victory), try_again (losing)
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "game/content/game_content.hpp"
#include "game/dev/state_snapshot.hpp"

namespace game::dev {

void AddGameSections(StateSnapshot& snapshot, const GameContent& content);

nlohmann::json LevelState(engine::World& world);
nlohmann::json WindowsShown(engine::World& world);
nlohmann::json VisibleButtons(engine::World& world);

// {x, y} of the centre of the object's graphic as the canvas shows it now, in screen pixels from
// the top-left corner; null when it is not drawn (hidden, transparent or scaled to nothing).
nlohmann::json VisibleCentre(engine::World& world, const engine::GameObject& object);

}  // namespace game::dev
