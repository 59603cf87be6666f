#pragma once
// An axis-aligned rectangle, y up. Half-open, so a rectangle of zero width contains no point.
#include "engine/core/math.hpp"

namespace engine {

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

}  // namespace engine
