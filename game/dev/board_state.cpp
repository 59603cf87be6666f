/*
 * Describes the running board as JSON for the developer tools: whether input is open, the cells,
 * the offered figure and the towers. Each query finds the level manager afresh and only reads from
 * the world, so nothing is kept between calls. Cells and figures carry a screen point, so a caller
 * can tell where to touch them.
 */
#include "engine/render/camera.hpp"
#include "game/dev/game_sections.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/gameplay/cells/field.hpp"
#include "game/gameplay/figures/figure_pool.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::Cells::CellView;
using Game::Scripts::Gameplay::Figures::FigureView;

// Gives null when there is no controller, no prefab-based manager or no board yet, so callers need
// just one check before using the field, pool or towers.
const PrefabBasedLevelManager* BoardManager(engine::World& world) {
    const auto* controller = world.FindFirstObjectOfType<LevelManagerController>();
    const PrefabBasedLevelManager* manager =
        controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    return manager && manager->HasBoard() ? manager : nullptr;
}

// Where the main camera shows a world point, in screen pixels from the top-left corner.
nlohmann::json ScreenPoint(engine::World& world, engine::Vec3 point) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera)
        return nullptr;
    engine::Vec3 s = camera->WorldToScreenPoint(point);
    // The camera counts y upwards from the bottom, so it is flipped here: on a screen 1920 high,
    // 1500 becomes 420.
    return {{"x", s.x}, {"y", static_cast<float>(world.screen().height()) - s.y}};
}

nlohmann::json CellState(engine::World& world, const CellView& cell) {
    // A free cell has null for its power, which keeps it apart from a busy cell whose power is 0.
    return {{"x", cell.Coordinate().x},
            {"y", cell.Coordinate().y},
            {"busy", cell.IsBusy()},
            {"power", cell.IsBusy() ? nlohmann::json(cell.CellPower()) : nlohmann::json()},
            {"screen", ScreenPoint(world, cell.transform().position())}};
}

}  // namespace

nlohmann::json InputOpen(engine::World& world) {
    const auto* controller = world.FindFirstObjectOfType<LevelManagerController>();
    const LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    const Level* level = manager ? manager->CurrentLevel() : nullptr;
    // Goes through the current manager of whatever kind, not BoardManager, so it needs no board. A
    // missing link in the chain gives false, not null.
    return level && level->GameRaycast().IsCanTakeFigure();
}

nlohmann::json FieldState(engine::World& world) {
    const PrefabBasedLevelManager* manager = BoardManager(world);
    if (!manager)
        return nullptr;
    const auto& field = manager->Field();
    nlohmann::json cells = nlohmann::json::array();
    // Empty cell references are left out, so the list can be shorter than columns times rows. Find
    // a cell by its x and y, not by its place in the list.
    for (const auto& column : field.Cells())
        for (const auto& cell : column)
            if (const CellView* c = cell.Get())
                cells.push_back(CellState(world, *c));
    return {{"columns", field.SizeField().x}, {"rows", field.SizeField().y}, {"cells", cells}};
}

nlohmann::json OfferedFigure(engine::World& world) {
    const PrefabBasedLevelManager* manager = BoardManager(world);
    if (!manager)
        return nullptr;
    const auto& figures = manager->FigurePool().ActiveFigure();
    // Returns the first figure active in the hierarchy. The index counts skipped entries too: if
    // entry 0 is inactive and entry 1 is active, it is 1.
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const FigureView* figure = figures[i].Get();
        if (!figure || !figure->gameObject().activeInHierarchy())
            continue;
        nlohmann::json blocks = nlohmann::json::array();
        for (auto offset : figure->FigurePositions())
            blocks.push_back({offset.x, offset.y});
        // The figure's origin is the centre of its anchor block.
        return {{"index", i},
                {"power", figure->PowerFigure()},
                {"blocks", blocks},
                {"screen", ScreenPoint(world, figure->transform().position())}};
    }
    return nullptr;
}

nlohmann::json TowersState(engine::World& world) {
    const PrefabBasedLevelManager* manager = BoardManager(world);
    // Without a board the answer is an empty array, where the field and figure queries give null.
    // Missing towers are skipped, so a position here need not match the manager's own list.
    nlohmann::json towers = nlohmann::json::array();
    if (!manager)
        return towers;
    for (const auto& tower : manager->Towers())
        if (tower)
            towers.push_back({{"power", tower->TowerPower()}});
    return towers;
}

}  // namespace game::dev
