/*
 * Reads the board for observers: the field's cells, the offered figure, the towers and whether the
 * player may pick up a figure. ReadField and ReadFigure copy plain values into structs the caller
 * owns, and FieldState and OfferedFigure turn a fresh reading of those into JSON. TowersState
 * writes its JSON straight from the towers. The board readers go through BoardManager, which
 * yields nothing until a board exists, and world points become screen points in ScreenSpotOf.
 */
#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/board/cells/field.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/flow/level.hpp"
#include "game/flow/level_manager_controller.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/observation/game_sections.hpp"
#include "game/observation/player_view.hpp"

namespace game::dev {
namespace {

using Game::Scripts::Gameplay::Figures::FigureView;

// A manager without a board counts as no manager, so one null check is enough for callers before
// they touch Field, FigurePool or Towers.
const PrefabBasedLevelManager* BoardManager(ViewSources& game) {
    const auto* controller = game.Controller();
    const PrefabBasedLevelManager* manager =
        controller ? controller->GetPrefabBasedLevelManager() : nullptr;
    return manager && manager->HasBoard() ? manager : nullptr;
}

// The zone's active flag is tested first: a hidden zone gives None whatever ShowsBusy would
// answer, and only a visible one is split into Busy and Free.
Highlight HighlightOf(const Game::Scripts::Gameplay::Cells::CellView& cell) {
    const auto& zone = cell.Zone();
    if (!zone.gameObject().activeSelf())
        return Highlight::None;
    return zone.ShowsBusy() ? Highlight::Busy : Highlight::Free;
}

}  // namespace

const char* HighlightName(Highlight highlight) {
    switch (highlight) {
        case Highlight::Free:
            return "free";
        case Highlight::Busy:
            return "busy";
        case Highlight::None:
            break;
    }
    return "none";
}

// The camera's y grows upwards from the bottom edge, so it is flipped: on a screen 1920 pixels
// high, a point at s.y = 1500 is given as y = 420. Without a main camera the default spot comes
// back with shown false. A point outside the screen still has shown true, as nothing here compares
// it with the screen's bounds.
ScreenSpot ScreenSpotOf(engine::World& world, engine::Vec3 point) {
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera)
        return {};
    engine::Vec3 s = camera->WorldToScreenPoint(point);
    return {true, s.x, static_cast<float>(world.screen().height()) - s.y};
}

nlohmann::json ScreenPoint(engine::World& world, engine::Vec3 point) {
    return SpotJson(ScreenSpotOf(world, point));
}

nlohmann::json SpotJson(const ScreenSpot& spot) {
    if (!spot.shown)
        return nullptr;
    nlohmann::json at;
    at["x"] = spot.x;
    at["y"] = spot.y;
    return at;
}

// Each step towards the level may be null, and a missing one reads as closed input. This goes
// through Current rather than BoardManager, so it does not depend on there being a board.
bool ReadInputOpen(ViewSources& game) {
    const auto* controller = game.Controller();
    const LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    const Level* level = manager ? manager->CurrentLevel() : nullptr;
    return level && level->GameRaycast().IsCanTakeFigure();
}

nlohmann::json InputOpen(engine::World& world) {
    ViewSources game(world);
    return ReadInputOpen(game);
}

void ReadField(ViewSources& game, FieldSeen& out) {
    // Cleared before the early return, so a reused buffer never shows the cells of an earlier
    // board, while its capacity is kept. Without a board, columns and rows keep their old values
    // and mean nothing unless present is true.
    out.cells.clear();
    const PrefabBasedLevelManager* manager = BoardManager(game);
    out.present = manager != nullptr;
    if (!manager)
        return;
    const auto& field = manager->Field();
    out.columns = field.SizeField().x;
    out.rows = field.SizeField().y;
    // Empty slots are skipped, so the list can be shorter than columns times rows. Find a cell by
    // its own x and y, not by working out an index.
    for (const auto& column : field.Cells())
        for (const auto& cell : column)
            if (const auto* c = cell.Get())
                out.cells.push_back({c->Coordinate().x, c->Coordinate().y, c->IsBusy(),
                                     c->IsBusy() ? c->CellPower() : 0,
                                     ScreenSpotOf(game.world(), c->transform().position()),
                                     HighlightOf(*c)});
}

nlohmann::json FieldState(engine::World& world) {
    const FieldSeen field = ReadOnce(world, ReadField);
    if (!field.present)
        return nullptr;
    nlohmann::json cells = nlohmann::json::array();
    for (const CellSeen& c : field.cells) {
        nlohmann::json& cell = cells.emplace_back();
        cell["x"] = c.x;
        cell["y"] = c.y;
        cell["busy"] = c.busy;
        cell["highlight"] = HighlightName(c.highlight);
        // A free cell writes null, so the 0 that CellSeen holds for it is not taken for a real
        // power.
        cell["power"] = c.busy ? nlohmann::json(c.power) : nlohmann::json();
        cell["screen"] = SpotJson(c.screen);
    }
    nlohmann::json state;
    state["columns"] = field.columns;
    state["rows"] = field.rows;
    state["cells"] = std::move(cells);
    return state;
}

void ReadFigure(ViewSources& game, FigureSeen& out) {
    out.present = false;
    out.blocks.clear();
    const PrefabBasedLevelManager* manager = BoardManager(game);
    if (!manager)
        return;
    // The first figure that exists and is active in the hierarchy is the offered one. The index is
    // its slot in this list, not its rank among the visible figures: with slot 0 empty and slot 1
    // showing, index is 1.
    const auto& figures = manager->FigurePool().ActiveFigure();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const FigureView* figure = figures[i].Get();
        if (!figure || !figure->gameObject().activeInHierarchy())
            continue;
        out.present = true;
        out.index = i;
        out.power = figure->PowerFigure();
        // Copies the offsets into the existing buffer instead of making a new vector, so repeated
        // reads settle without allocating.
        out.blocks.assign(figure->FigurePositions().begin(), figure->FigurePositions().end());
        // The figure's origin is the centre of its anchor block.
        out.screen = ScreenSpotOf(game.world(), figure->transform().position());
        return;
    }
}

nlohmann::json OfferedFigure(engine::World& world) {
    const FigureSeen figure = ReadOnce(world, ReadFigure);
    if (!figure.present)
        return nullptr;
    nlohmann::json blocks = nlohmann::json::array();
    // Each offset is written as a two-element array, x then y, unlike the cells and screen points,
    // which are objects with named fields.
    for (auto offset : figure.blocks) {
        nlohmann::json& block = blocks.emplace_back(nlohmann::json::array());
        block.push_back(offset.x);
        block.push_back(offset.y);
    }
    nlohmann::json state;
    state["index"] = figure.index;
    state["power"] = figure.power;
    state["blocks"] = std::move(blocks);
    state["screen"] = SpotJson(figure.screen);
    return state;
}

namespace {

// A shown label's rectangle, else null.
nlohmann::json LabelRect(engine::World& world, const engine::Text& label) {
    const auto* layout = label.gameObject().GetComponent<engine::RectLayout>();
    if (!layout || !label.gameObject().activeInHierarchy())
        return nullptr;
    return ScreenRectJson(world, layout->screenRect());
}

}  // namespace

nlohmann::json TowersState(engine::World& world) {
    ViewSources game(world);
    const PrefabBasedLevelManager* manager = BoardManager(game);
    // With no board this section is an empty array, not null as for the field and the figure, so a
    // reader can loop over it without a check.
    nlohmann::json towers = nlohmann::json::array();
    if (!manager)
        return towers;
    for (const auto& tower : manager->Towers()) {
        if (!tower)
            continue;
        // A null entry still counts in "arrows", which is the container's size, but not in
        // "flying", which needs an arrow that exists and is in flight.
        const auto& arrows = tower->Shooting().Arrows();
        const auto flying = std::count_if(arrows.begin(), arrows.end(),
                                          [](const auto& a) { return a && a->IsFlying(); });
        nlohmann::json& state = towers.emplace_back();
        state["power"] = tower->TowerPower();
        state["arrows"] = arrows.size();
        state["flying"] = flying;
        state["broken"] = tower->IsBroken();
        state["label"] = LabelRect(world, tower->PowerText());
    }
    return towers;
}

}  // namespace game::dev
