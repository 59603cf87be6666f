/*
 * Builds the lesson's finger as two objects: a world point that the controller moves, and a UI
 * image that FingerFollow draws over that point. BuildTutorial creates the point first, because
 * the image is linked to it, then hands both to the controller along with four markers. The
 * markers are worked out from the board's own content, each raised by the finger lift, so they
 * follow any change to the layout of the field or the supply. The controller reads these links
 * when the lesson is set up, so this has to run before CheckedStartTutorial.
 */
#include "game/board/tutorial/tutorial_builder.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/board/figures/figure_pool.hpp"
#include "game/board/tutorial/finger_follow.hpp"
#include "game/ui/widget_factory.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::FingerFollow;
using Game::Scripts::Gameplay::TutorialController;
using Game::Scripts::Gameplay::Vector2Int;
using Game::Scripts::Gameplay::Figures::FigurePool;

// Over the windows' buttons, under the result windows' shade.
constexpr int kFingerSortOrder = 0;

engine::Transform& Marker(engine::World& world, engine::Transform& parent, const char* name,
                          engine::Vec3 at) {
    engine::Transform& marker = world.CreateObject(name, &parent).transform();
    marker.SetPosition(at);
    return marker;
}

// Where a lesson figure is offered: its anchor block, at its spawn spot in the supply area.
engine::Vec3 FigureSpot(const BoardContent& board, std::size_t figure) {
    return board.field.supplyPosition + board.figures.at(figure).spawnPosition;
}

// The centre of a cell of the field, on the cells' axes (see Field).
engine::Vec3 CellSpot(const BoardContent& board, Vector2Int cell) {
    // Columns and rows grow towards negative x and z from the field's position, which is the
    // centre of cell (0, 0). With a side of 2, cell (4, 1) lies at offset (-8, 0, -2).
    const float side = board.field.cellSize;
    return board.field.position + engine::Vec3{-cell.x * side, 0, -cell.y * side};
}

engine::Image& BuildFinger(engine::World& world, const TutorialContent& content,
                           engine::Transform& point) {
    engine::GameObject& canvasObject = world.CreateObject("TutorialCanvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortOrder(kFingerSortOrder);

    engine::GameObject& go = world.CreateObject("TutorFinger", &canvasObject.transform());
    auto& layout = go.AddComponent<engine::RectLayout>();
    // Both anchors meet at the canvas centre, so sizeDelta is the image's full size rather than a
    // margin added to a stretched one.
    layout.anchorMin = layout.anchorMax = {0.5f, 0.5f};
    layout.sizeDelta = {content.fingerSize, content.fingerSize};
    auto& image = go.AddComponent<engine::Image>();
    image.SetSprite(FlatSprite(content.fingerColor));
    // A radius of half the side turns the flat square into a disc: a size of 80 gets corners of
    // 40.
    image.SetCornerRadius(content.fingerSize / 2);
    // A guide, not a control: the touch it covers belongs to the figure below.
    image.SetRaycastTarget(false);
    go.AddComponent<FingerFollow>().Link({.target = point});
    // Hidden until the lesson begins.
    go.SetActive(false);
    return image;
}

}  // namespace

void BuildTutorial(engine::World& world, const TutorialContent& content,
                   const TutorialInputs& inputs) {
    const BoardContent& board = inputs.board;
    const engine::Vec3 lift{0, content.fingerLift, 0};
    engine::Transform& markers = world.CreateObject("TutorialMarkers").transform();
    engine::Transform& point = Marker(world, markers, "FingerPoint", {});
    engine::Image& finger = BuildFinger(world, content, point);
    inputs.controller->Link({
        .tutorFingerImage = finger,
        .fingerPoint = point,
        .gameWindow = inputs.gameWindow,
        .startFingerPosition = Marker(world, markers, "StartFingerPosition",
                                      FigureSpot(board, FigurePool::kFirstTutorialFigure) + lift),
        .endFingerPosition = Marker(world, markers, "EndFingerPosition",
                                    CellSpot(board, TutorialController::kFirstCell) + lift),
        .startFingerSecondPosition =
            Marker(world, markers, "StartFingerSecondPosition",
                   FigureSpot(board, FigurePool::kSecondTutorialFigure) + lift),
        .endFingerSecondPosition = Marker(world, markers, "EndFingerSecondPosition",
                                          CellSpot(board, TutorialController::kSecondCell) + lift),
        .field = inputs.field,
    });
}

}  // namespace game
