/*
 * Both searches start with Prepare, which turns the seen field into two tables: a slot per
 * coordinate holding a cell's index, and a count of busy cells per row. Try then scores one anchor
 * at a time from those tables, and Find keeps the best score while Fits keeps each anchor that
 * scores at all. The tables hold indexes into field.cells, so Try must be given the same field
 * that Prepare last saw.
 */
#include "app/native/placement_finder.hpp"

#include <algorithm>

namespace app {
namespace {
// The field is the game's own, but a grid this size is far past any layout: it is not read.
constexpr int kMaxSide = 64;
}  // namespace

int PlacementFinder::CellIndex(int x, int y) const {
    // Each axis is checked by itself: with 8 columns, x = 8 and y = 0 would otherwise land on slot
    // 8, the first cell of row 1.
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_)
        return -1;
    return cellAt_[static_cast<std::size_t>(y * columns_ + x)];
}

bool PlacementFinder::Prepare(const game::dev::FieldSeen& field,
                              const game::dev::FigureSeen& figure) {
    if (!field.present || !figure.present || figure.blocks.empty() || field.columns <= 0 ||
        field.rows <= 0 || field.columns > kMaxSide || field.rows > kMaxSide)
        return false;
    columns_ = field.columns;
    rows_ = field.rows;
    cellAt_.assign(static_cast<std::size_t>(columns_ * rows_), -1);
    rowBusy_.assign(static_cast<std::size_t>(rows_), 0);
    for (std::size_t i = 0; i < field.cells.size(); ++i) {
        const game::dev::CellSeen& c = field.cells[i];
        // A cell that is not shown keeps its -1 slot, so no block can land there, and it adds
        // nothing to its row's busy count.
        if (c.x < 0 || c.y < 0 || c.x >= columns_ || c.y >= rows_ || !c.screen.shown)
            continue;
        cellAt_[static_cast<std::size_t>(c.y * columns_ + c.x)] = static_cast<int>(i);
        if (c.busy)
            ++rowBusy_[static_cast<std::size_t>(c.y)];
    }
    return true;
}

std::optional<PlacementFinder::Placement> PlacementFinder::Find(
    const game::dev::FieldSeen& field, const game::dev::FigureSeen& figure) {
    if (!Prepare(field, figure))
        return std::nullopt;
    std::optional<Placement> best;
    float bestLowness = 0;
    for (const game::dev::CellSeen& anchor : field.cells) {
        if (CellIndex(anchor.x, anchor.y) < 0)
            continue;
        // Starts from zero for each anchor, because Try adds to it and never resets it.
        float lowness = 0;
        const int rows = Try(field, figure, anchor.x, anchor.y, lowness);
        if (rows < 0)
            continue;
        // One row completed at lowness 300 beats none at 900. Both comparisons are strict, so on a
        // full tie the earlier cell in the field stays.
        if (!best || rows > best->rowsCompleted ||
            (rows == best->rowsCompleted && lowness > bestLowness)) {
            best = Placement{anchor, rows};
            bestLowness = lowness;
        }
    }
    return best;
}

const std::vector<game::dev::CellSeen>& PlacementFinder::Fits(const game::dev::FieldSeen& field,
                                                              const game::dev::FigureSeen& figure) {
    // Cleared before Prepare can fail, so an unusable field gives an empty list and not the last
    // one.
    fits_.clear();
    if (!Prepare(field, figure))
        return fits_;
    for (const game::dev::CellSeen& anchor : field.cells) {
        float lowness = 0;
        if (CellIndex(anchor.x, anchor.y) >= 0 &&
            Try(field, figure, anchor.x, anchor.y, lowness) >= 0)
            fits_.push_back(anchor);
    }
    return fits_;
}

int PlacementFinder::Try(const game::dev::FieldSeen& field, const game::dev::FigureSeen& figure,
                         int x, int y, float& lowness) const {
    // The first misfit returns at once with lowness only partly summed, so it means something only
    // when the result is not -1.
    for (const auto& block : figure.blocks) {
        const int at = CellIndex(x + block.x, y + block.y);
        if (at < 0 || field.cells[static_cast<std::size_t>(at)].busy)
            return -1;
        lowness += field.cells[static_cast<std::size_t>(at)].screen.y;
    }
    int completed = 0;
    const auto& blocks = figure.blocks;
    for (auto b = blocks.begin(); b != blocks.end(); ++b) {
        const auto sameRow = [&](const auto& other) { return other.y == b->y; };
        // A row is handled at its first block, so a figure with three blocks in one row cannot
        // complete it three times.
        if (std::any_of(blocks.begin(), b, sameRow))
            continue;  // that row is counted already
        const auto added = std::count_if(b, blocks.end(), sameRow);
        // With 8 columns, 6 busy cells and 2 blocks landing in the row give 8, a full row. The
        // loop above has already shown that y + b->y lies in the grid.
        if (rowBusy_[static_cast<std::size_t>(y + b->y)] + added == columns_)
            ++completed;
    }
    return completed;
}

}  // namespace app
