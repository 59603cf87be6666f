#pragma once
// Where the towers stand: one at the end of each column of the field.

namespace game {

struct TowerRow {
    int columns;
    // The x of the first column and the distance between columns (they run towards -x).
    float firstX;
    float spacing;
    float z;
};

}  // namespace game
