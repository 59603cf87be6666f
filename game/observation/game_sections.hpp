#pragma once
// The game's snapshot sections, added in one place so the snapshot itself knows none of them.
// What each section holds is written once, in the README (the state file's sections).
#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"
#include "engine/ui/rect.hpp"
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
nlohmann::json ScreenState(engine::World& world);

// {x, y} where the main camera shows a world point, in screen pixels from the top-left corner;
// null without a camera.
nlohmann::json ScreenPoint(engine::World& world, engine::Vec3 point);
// {x, y, width, height} of a screen rectangle (origin bottom-left, as the UI places it) in
// screen pixels from the top-left corner; null when empty.
nlohmann::json ScreenRectJson(engine::World& world, const engine::Rect& rect);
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
