#pragma once
// Outlines of the flat shapes the front end fills: rounded rectangles and circles, built as
// convex polygons so one filler (with soft edges) draws everything.
#include <vector>

#include "engine/core/math.hpp"

namespace bb::sdl {

// Replaces out with the outline of the rectangle at position (top-left) and size, its corners
// rounded by radius (clamped to half the shorter side); a plain rectangle when radius <= 0.
void RoundedRectOutline(engine::Vec2 position, engine::Vec2 size, float radius,
                        std::vector<engine::Vec2>& out);

// Replaces out with a polygon fine enough to look round at this radius.
void CircleOutline(engine::Vec2 center, float radius, std::vector<engine::Vec2>& out);

// Cuts a convex polygon down to its part with x <= maxX; scratch is reused working space.
void ClipToMaxX(std::vector<engine::Vec2>& polygon, float maxX, std::vector<engine::Vec2>& scratch);

}  // namespace bb::sdl
