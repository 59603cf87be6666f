/*
 * Creates the board's world objects and links them to each other. The order follows the links: the
 * labels canvas, the towers and the tutorial controller must be in place before the field and the
 * figure pool that take them. The tutorial controller itself is returned unlinked, and the other
 * references are returned with it for later builders.
 */
#include "game/board/board_builder.hpp"

#include <utility>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/board/cells/cell_template.hpp"
#include "game/board/figures/figure_template.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::TowerView;
using Game::Scripts::Gameplay::TutorialController;
using Game::Scripts::Gameplay::Cells::Field;
using Game::Scripts::Gameplay::Figures::FigurePool;

// Below the windows, so a window covers the board's labels.
constexpr int kLabelsSortOrder = -1;

}  // namespace

// Takes the tower references by value and hands them back in the result, in the order given.
BoardObjects BuildBoard(engine::World& world, const BoardContent& board,
                        std::vector<engine::Ref<TowerView>> towers) {
    const FieldDefinition& f = board.field;
    BoardObjects built;

    engine::GameObject& labelsObject = world.CreateObject("BoardLabels");
    labelsObject.AddComponent<engine::Canvas>().SetSortOrder(kLabelsSortOrder);
    // Labels only show: touches go through them to the field, and the UI need not look at them.
    labelsObject.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    engine::Transform& labels = labelsObject.transform();

    // Must come before the field is linked, which reads `built.towers`; the parameter is not to be
    // used after the move.
    built.towers = std::move(towers);

    // Linked by the tutorial builder once the windows and the field exist.
    built.tutorialController =
        world.CreateObject("TutorialController").AddComponent<TutorialController>();

    engine::GameObject& fieldObject = world.CreateObject("Field");
    fieldObject.transform().SetPosition(f.position);
    auto& field = fieldObject.AddComponent<Field>();
    field.Link({.towerViews = built.towers,
                .cell = MakeCellTemplate(f, labels),
                .freeCellsColor = f.freeColor,
                .busyCellsColor = f.busyColor,
                .sizeField = f.size,
                .cellSize = f.cellSize});
    built.field = field;

    // Figure spawn positions are local to this object, so moving it shifts the whole supply.
    engine::GameObject& supplyArea = world.CreateObject("FigureParent");
    supplyArea.transform().SetPosition(f.supplyPosition);
    auto& pool = world.CreateObject("FigurePool").AddComponent<FigurePool>();
    std::vector<engine::Template> figures;
    // Keeps the content's order, because the tutorial picks its figures by index. The field's cell
    // size goes into each template, so a figure's blocks match the cells they drop on.
    for (const FigureDefinition& figure : board.figures)
        figures.push_back(MakeFigureTemplate(figure, f.cellSize, labels));
    pool.Link({.allFiguresPrefab = std::move(figures),
               .figureParent = supplyArea.transform(),
               .tutorialController = built.tutorialController});
    built.figurePool = pool;
    return built;
}

}  // namespace game
