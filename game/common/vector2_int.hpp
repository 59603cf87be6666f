#pragma once
// An integer pair: a cell's coordinate on the field, or a block's offset inside a figure
// (x = column, y = row).

namespace Game::Scripts::Gameplay {

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Game::Scripts::Gameplay
