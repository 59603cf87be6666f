#pragma once
// The snapshot sections of the game's flow and windows:
//   balance  the player's money
//   level    {number, index, title, started}: the level number shown, its catalogue index, the
//            title on screen and whether play has started; null before the first level is made
//   windows  the names of the windows shown: "game", "victory", "losing"
//   buttons  {name: {x, y}}: the screen centre of each visible button, in screen pixels from
//            the top-left corner, where a touch presses it: play, restart, settings,
//            upgrade_power, upgrade_money (game window), continue (victory), try_again (losing)
//   input_open  whether the level takes a figure now
//   field    {columns, rows, cells: [{x, y, busy, power, screen: {x, y}}]}: every cell with its
//            coordinate, whether it is occupied, its power while occupied (else null) and the
//            screen centre of its tile; null before the board is built
//   figure   {index, power, blocks: [[column, row], ...], screen: {x, y}}: the offered figure,
//            its template index, power and block offsets, and a point on its anchor block where
//            a touch picks it up; null when no figure is offered
//   towers   [{power}]: each tower's power, in column order
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "game/content/game_content.hpp"
#include "game/dev/state_snapshot.hpp"

namespace game::dev {

void AddGameSections(StateSnapshot& snapshot, const GameContent& content);

nlohmann::json LevelState(engine::World& world);
nlohmann::json WindowsShown(engine::World& world);
nlohmann::json VisibleButtons(engine::World& world);
nlohmann::json InputOpen(engine::World& world);
nlohmann::json FieldState(engine::World& world);
nlohmann::json OfferedFigure(engine::World& world);
nlohmann::json TowersState(engine::World& world);

// {x, y} of the centre of the object's graphic as the canvas shows it now, in screen pixels from
// the top-left corner; null when it is not drawn (hidden, transparent or scaled to nothing).
nlohmann::json VisibleCentre(engine::World& world, const engine::GameObject& object);

}  // namespace game::dev
