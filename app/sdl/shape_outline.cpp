/*
 * Builds point lists for rounded rectangles and circles, and trims such a list at a vertical line.
 * Both builders clear the caller's vector and refill it, taking their segment counts from
 * ArcSegments, so larger radii get more points. The points run clockwise on screen with y down,
 * and the edge from the last point back to the first is implied rather than stored, which
 * ClipToMaxX follows when it wraps around.
 */
#include "app/sdl/shape_outline.hpp"

#include <algorithm>
#include <cmath>

namespace bb::sdl {
namespace {

// About one segment per few pixels of arc keeps curves smooth without wasting triangles.
int ArcSegments(float radius, float turnFraction) {
    // A quarter turn at radius 12 is about 18.8 long, which gives 7 segments of at most 3 each.
    const float arcLength = 2.0f * engine::kPi * radius * turnFraction;
    return std::clamp(static_cast<int>(std::ceil(arcLength / 3.0f)), 2, 64);
}

void AppendArc(engine::Vec2 center, float radius, float startRadians, int segments,
               std::vector<engine::Vec2>& out) {
    const float step = 0.5f * engine::kPi / static_cast<float>(segments);
    for (int i = 0; i <= segments; ++i) {
        const float a = startRadians + step * static_cast<float>(i);
        out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
}

}  // namespace

void RoundedRectOutline(engine::Vec2 position, engine::Vec2 size, float radius,
                        std::vector<engine::Vec2>& out) {
    out.clear();
    const float left = position.x, top = position.y;
    const float right = left + size.x, bottom = top + size.y;
    const float r = std::min(radius, 0.5f * std::min(size.x, size.y));
    if (r < 0.5f) {
        out.insert(out.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
        return;
    }
    // Corners in draw space (y down), clockwise on screen: top-left, top-right, bottom-right,
    // bottom-left; angles measured from +x towards +y.
    const int segments = ArcSegments(r, 0.25f);
    // Each arc includes both of its end points, so the straight sides arise from joining one arc's
    // end to the next one's start. Where r is half a side, those two points coincide.
    AppendArc({left + r, top + r}, r, engine::kPi, segments, out);
    AppendArc({right - r, top + r}, r, 1.5f * engine::kPi, segments, out);
    AppendArc({right - r, bottom - r}, r, 0.0f, segments, out);
    AppendArc({left + r, bottom - r}, r, 0.5f * engine::kPi, segments, out);
}

void CircleOutline(engine::Vec2 center, float radius, std::vector<engine::Vec2>& out) {
    out.clear();
    // Counting per quarter and multiplying by 4 puts points on the axes, and the minimum of 3
    // gives even a tiny circle 12 points.
    const int quarter = std::max(ArcSegments(radius, 0.25f), 3);
    const int segments = quarter * 4;
    const float step = 2.0f * engine::kPi / static_cast<float>(segments);
    // Stops before the full turn, whose point would repeat the first.
    for (int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i);
        out.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
}

void ClipToMaxX(std::vector<engine::Vec2>& polygon, float maxX,
                std::vector<engine::Vec2>& scratch) {
    scratch.clear();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const engine::Vec2 a = polygon[i];
        const engine::Vec2 b = polygon[(i + 1) % n];
        const bool aIn = a.x <= maxX, bIn = b.x <= maxX;
        if (aIn)
            scratch.push_back(a);
        // Exactly one end is inside, so a.x and b.x differ and the division cannot be by zero.
        // From x = 0 to 10 with maxX 4, t is 0.4. A polygon wholly beyond maxX ends up empty.
        if (aIn != bIn) {
            const float t = (maxX - a.x) / (b.x - a.x);
            scratch.push_back({maxX, a.y + (b.y - a.y) * t});
        }
    }
    polygon.swap(scratch);
}

}  // namespace bb::sdl
