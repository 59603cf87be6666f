#pragma once
// The snapshot sections of the game's flow and windows:
//   balance  the player's money
//   level    {number, index, title, started}: the level number shown, its catalogue index, the
//            title on screen and whether play has started; null before the first level is made
//   windows  the names of the windows shown: "game", "victory", "losing", "rate_us" (the rating
//            popup)
//   panels   the names of the panels shown: "settings", "dev" (the developer panel)
//   buttons  {name: {x, y}}: the screen centre of each visible button, in screen pixels from
//            the top-left corner, where a touch presses it: play, restart, settings,
//            upgrade_power, upgrade_money (game window), continue (victory), try_again (losing),
//            vibration (the settings panel's switch), dev (the developer button), rate_us_close
//            (the rating popup)
//   upgrades {upgrade_power, upgrade_money}: the price each upgrade button shows; null before
//            the gameplay objects are made
//   input_open  whether the level takes a figure now
//   field    {columns, rows, cells: [{x, y, busy, power, screen: {x, y}}]}: every cell with its
//            coordinate, whether it is occupied, its power while occupied (else null) and the
//            screen centre of its tile; null before the board is built
//   figure   {index, power, blocks: [[column, row], ...], screen: {x, y}}: the offered figure,
//            its template index, power and block offsets, and a point on its anchor block where
//            a touch picks it up; null when no figure is offered
//   towers   [{power, arrows, broken}]: each tower's power, the arrows its supply has made so
//            far and whether an enemy has broken it, in column order
//   enemies  [{name, kind, hp, max_hp, lane, distance, screen: {x, y}}]: every living enemy on
//            the road: its object's name, "simple" or "bomber", its health and health at
//            placement, the column of the tower whose lane it stands in, its distance to that
//            tower in world units and the screen centre of its model
//   tutorial "done" once the first-play lesson is over for good (its key is stored), else
//            {step, cell: {x, y}}: the lesson's step (waiting_for_play, first_tap, first_slide,
//            second_delay, second_tap, second_slide, open) and the one cell whose anchor takes
//            the offered figure in it, null once the lesson's two drops are done
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "game/observation/player_view.hpp"
#include "game/observation/state_snapshot.hpp"

namespace game::dev {

void AddGameSections(StateSnapshot& snapshot);

nlohmann::json LevelState(engine::World& world);
nlohmann::json WindowsShown(engine::World& world);
nlohmann::json PanelsShown(engine::World& world);
nlohmann::json VisibleButtons(engine::World& world);
nlohmann::json UpgradesState(engine::World& world);
nlohmann::json InputOpen(engine::World& world);
nlohmann::json FieldState(engine::World& world);
nlohmann::json OfferedFigure(engine::World& world);
nlohmann::json TowersState(engine::World& world);
nlohmann::json EnemiesState(engine::World& world);
nlohmann::json TutorialState(engine::World& world);

// {x, y} where the main camera shows a world point, in screen pixels from the top-left corner;
// null without a camera.
nlohmann::json ScreenPoint(engine::World& world, engine::Vec3 point);
// {x, y}, or null when not shown.
nlohmann::json SpotJson(const ScreenSpot& spot);

// A writer's reading of one part of the view, through sources found afresh.
template <class Seen>
Seen ReadOnce(engine::World& world, void (*read)(ViewSources&, Seen&)) {
    ViewSources game(world);
    Seen seen{};
    read(game, seen);
    return seen;
}

}  // namespace game::dev
