#pragma once
// Where the bot drops the offered figure, decided from the field as the player sees it: every
// cell is tried as the anchor, a fit needs every block on a free cell inside the grid, and of
// the fits the one that completes the most rows wins, then the one lowest on the screen. It can
// also list every fit, for a player who does not plan. Its buffers are kept between calls, so a
// search allocates nothing once they have grown.
#include <optional>
#include <vector>

#include "game/observation/player_view.hpp"

namespace app {

class PlacementFinder {
  public:
    struct Placement {
        game::dev::CellSeen anchor;  // where the finger lets go
        int rowsCompleted = 0;
    };

    std::optional<Placement> Find(const game::dev::FieldSeen& field,
                                  const game::dev::FigureSeen& figure);
    // Every anchor cell where the figure fits, in the field's cell order; valid until the next
    // call.
    const std::vector<game::dev::CellSeen>& Fits(const game::dev::FieldSeen& field,
                                                 const game::dev::FigureSeen& figure);

  private:
    // Indexes the field's cells; false when there is nothing to place.
    bool Prepare(const game::dev::FieldSeen& field, const game::dev::FigureSeen& figure);
    // -1 for a coordinate without a cell.
    int CellIndex(int x, int y) const;
    // Rows the figure would complete with its anchor at (x, y), or -1 where it does not fit;
    // `lowness` adds up how far down the screen its blocks land.
    int Try(const game::dev::FieldSeen& field, const game::dev::FigureSeen& figure, int x, int y,
            float& lowness) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> cellAt_;   // cell index by y × columns + x
    std::vector<int> rowBusy_;  // busy cells per row
    std::vector<game::dev::CellSeen> fits_;
};

}  // namespace app
