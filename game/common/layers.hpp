#pragma once
// The physics layers the game's colliders use. Layers run from 0 to 31; 0 is everything else's.
// The enemies' layer is authored (combat content) within the free range.

namespace game {

inline constexpr int kFirstFreeLayer = 1;
inline constexpr int kLastLayer = 31;
// The offered figure's colliders, which a touch picks up.
inline constexpr int kFigureLayer = 8;
// The cells' colliders, which a dragged figure is dropped on.
inline constexpr int kCellsLayer = 9;

}  // namespace game
