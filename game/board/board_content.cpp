#include "game/board/board_content.hpp"

#include <set>
#include <string>
#include <utility>

#include "game/board/figures/figure_pool.hpp"
#include "game/board/tutorial/tutorial_controller.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::TutorialController;
using Game::Scripts::Gameplay::Vector2Int;
using Game::Scripts::Gameplay::Figures::FigurePool;

// One column per tower and lane.
constexpr int kColumns = 5;
// The tutorial's cells lie in the first three rows; more than this does not fit the screen.
constexpr int kMinRows = 3;
constexpr int kMaxRows = 8;
constexpr int kMaxOffset = 9;
// A cell smaller than this cannot be touched on a phone; a larger one puts the field off screen.
constexpr float kMinCellSize = 0.1f;
constexpr float kMaxCellSize = 5;

}  // namespace

FieldDefinition FieldDefinition::Load(const ContentNode& f) {
    FieldDefinition d;
    ContentNode columns = f["columns"];
    d.size.x = columns.Int();
    if (d.size.x != kColumns)
        columns.Fail("expected " + std::to_string(kColumns) + " columns, one per tower and lane");
    d.size.y = f["rows"].Int(kMinRows, kMaxRows);
    d.cellSize = f["cellSize"].Float(kMinCellSize, kMaxCellSize);
    d.position = f["position"].Position();
    d.towersZ = f["towersZ"].Float(-kWorldReach, kWorldReach);
    d.supplyPosition = f["supplyPosition"].Position();
    ContentNode colours = f["colors"];
    d.cellColor = colours["cell"].Color();
    d.freeColor = colours["free"].Color();
    d.busyColor = colours["busy"].Color();
    d.pieceColor = colours["piece"].Color();
    d.blockedColor = colours["blocked"].Color();
    return d;
}

namespace {

bool FitsFreshField(const std::vector<Vector2Int>& blocks, Vector2Int anchor, Vector2Int size) {
    for (Vector2Int b : blocks) {
        Vector2Int c = anchor + b;
        if (c.x < 0 || c.y < 0 || c.x >= size.x || c.y >= size.y)
            return false;
    }
    return true;
}

bool FitsSomewhere(const std::vector<Vector2Int>& blocks, Vector2Int size) {
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (FitsFreshField(blocks, {x, y}, size))
                return true;
    return false;
}

}  // namespace

FigureDefinition FigureDefinition::Load(const ContentNode& n, Vector2Int fieldSize) {
    FigureDefinition d;
    ContentNode blocks = n["blocks"];
    std::size_t count = blocks.ArraySize(1);
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < count; ++i) {
        ContentNode b = blocks[i];
        if (b.ArraySize(2) != 2)
            b.Fail("expected an offset [column, row]");
        Vector2Int offset{b[0].Int(-kMaxOffset, kMaxOffset), b[1].Int(-kMaxOffset, kMaxOffset)};
        if (!seen.insert({offset.x, offset.y}).second)
            b.Fail("repeats the offset [" + std::to_string(offset.x) + ", " +
                   std::to_string(offset.y) + "]");
        d.shape.coordinateFigure.push_back(offset);
    }
    if (!FitsSomewhere(d.shape.coordinateFigure, fieldSize))
        blocks.Fail("does not fit anywhere on an empty field");
    d.power = n["power"].Int(1, 99);
    d.spawnPosition = n["spawnPosition"].Vec3();
    d.color = n["color"].Color();
    return d;
}

namespace {

bool Overlap(const std::vector<Vector2Int>& a, Vector2Int anchorA, const std::vector<Vector2Int>& b,
             Vector2Int anchorB) {
    for (Vector2Int blockA : a)
        for (Vector2Int blockB : b)
            if (anchorA + blockA == anchorB + blockB)
                return true;
    return false;
}

std::string CellName(Vector2Int cell) {
    // Appended piece by piece: GCC 12 at -O3 misreads a chain of operator+ as an oversized copy.
    std::string name = "(";
    name += std::to_string(cell.x);
    name += ", ";
    name += std::to_string(cell.y);
    name += ")";
    return name;
}

// The lesson's two drops land on one field: the first figure on its cell of an empty field, the
// second on its own cell beside the first, since no drop may cover an occupied cell.
void CheckTutorialFigures(const ContentNode& list, const BoardContent& board) {
    constexpr std::size_t kFirst = FigurePool::kFirstTutorialFigure;
    constexpr std::size_t kSecond = FigurePool::kSecondTutorialFigure;
    constexpr Vector2Int kFirstCell = TutorialController::kFirstCell;
    constexpr Vector2Int kSecondCell = TutorialController::kSecondCell;
    const auto& first = board.figures[kFirst].shape.coordinateFigure;
    const auto& second = board.figures[kSecond].shape.coordinateFigure;
    if (!FitsFreshField(first, kFirstCell, board.field.size))
        list[kFirst]["blocks"].Fail("the tutorial's figure must fit cell " + CellName(kFirstCell) +
                                    " of an empty field");
    if (!FitsFreshField(second, kSecondCell, board.field.size) ||
        Overlap(first, kFirstCell, second, kSecondCell))
        list[kSecond]["blocks"].Fail("the tutorial's figure must fit cell " +
                                     CellName(kSecondCell) + " beside the first one at " +
                                     CellName(kFirstCell));
}

}  // namespace

BoardContent BoardContent::Load(const ContentNode& field, const ContentNode& list) {
    BoardContent board;
    board.field = FieldDefinition::Load(field);
    std::size_t n = list.ArraySize(FigurePool::kSecondTutorialFigure + 1);
    bool oneBlock = false;
    for (std::size_t i = 0; i < n; ++i) {
        board.figures.push_back(FigureDefinition::Load(list[i], board.field.size));
        oneBlock = oneBlock || board.figures.back().shape.coordinateFigure.size() == 1;
    }
    // With a one-block figure in the set, any field with a free cell has a figure that fits.
    if (!oneBlock)
        list.Fail("expected at least one figure of a single block");
    CheckTutorialFigures(list, board);
    return board;
}

}  // namespace game
