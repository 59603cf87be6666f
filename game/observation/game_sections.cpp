/*
 * Registers the game's section writers with the snapshot under the keys they appear by, and holds
 * the rectangle conversion the writers share. Registration only stores the functions; they run
 * when a snapshot is taken.
 */
#include "game/observation/game_sections.hpp"

#include "game/config/running_config.hpp"

namespace game::dev {

void AddGameSections(StateSnapshot& snapshot) {
    // The configuration is looked up inside the writer, so each snapshot reads the balance of that
    // moment.
    snapshot.Add("balance", [](engine::World& world) {
        return world.Use<RunningConfig>().Balance().Balance();
    });
    snapshot.Add("level", LevelState);
    snapshot.Add("windows", WindowsShown);
    snapshot.Add("panels", PanelsShown);
    snapshot.Add("buttons", VisibleButtons);
    snapshot.Add("upgrades", UpgradesState);
    snapshot.Add("input_open", InputOpen);
    snapshot.Add("field", FieldState);
    snapshot.Add("figure", OfferedFigure);
    snapshot.Add("towers", TowersState);
    snapshot.Add("enemies", EnemiesState);
    snapshot.Add("tutorial", TutorialState);
    snapshot.Add("screen", ScreenState);
}

nlohmann::json ScreenRectJson(engine::World& world, const engine::Rect& rect) {
    if (rect.IsEmpty())
        return nullptr;
    const float height = static_cast<float>(world.screen().height());
    nlohmann::json box;
    box["x"] = rect.min.x;
    // The top edge becomes y: on a screen 1920 high, a rectangle from 100 to 300 gives y = 1620
    // and height 200.
    box["y"] = height - rect.max.y;
    box["width"] = rect.max.x - rect.min.x;
    box["height"] = rect.max.y - rect.min.y;
    return box;
}

}  // namespace game::dev
