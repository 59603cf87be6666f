#include "app/sdl/geometry_batch.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bb::sdl {
namespace {

using engine::Vec2;

constexpr float kFringe = 0.5f;  // half of the soft edge, each side of the true outline

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float SignedArea(std::span<const Vec2> p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        twice += Cross(p[i], p[(i + 1) % p.size()]);
    return 0.5f * twice;
}

Vec2 Normalized(Vec2 v) {
    const float l = v.Length();
    return l > 1e-6f ? v / l : Vec2{};
}

// The edge's normal pointing out of the polygon, given the winding sign.
Vec2 OutwardNormal(Vec2 from, Vec2 to, float winding) {
    const Vec2 d = Normalized(to - from);
    return Vec2{d.y, -d.x} * winding;
}

SDL_Vertex MakeVertex(Vec2 p, SDL_Color color) {
    return SDL_Vertex{{p.x, p.y}, color, {0, 0}};
}

}  // namespace

void GeometryBatch::FillConvex(std::span<const Vec2> points, SDL_Color color) {
    if (color.a == 0)
        return;
    // Repeated points (a pill's end caps meet, projected corners coincide) have no edge to
    // fringe, and their slivers would blend the same pixel twice.
    outline_.clear();
    for (Vec2 p : points)
        if (outline_.empty() || (p - outline_.back()).Length() > 0.01f)
            outline_.push_back(p);
    while (outline_.size() > 1 && (outline_.front() - outline_.back()).Length() <= 0.01f)
        outline_.pop_back();
    const std::span<const Vec2> outline = outline_;
    const std::size_t n = outline.size();
    if (n < 3)
        return;
    const float area = SignedArea(outline);
    if (std::fabs(area) < 1e-3f)
        return;
    const float winding = area > 0 ? 1.0f : -1.0f;

    // Thin shapes must not turn inside out when the fringe is taken off their inside.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (Vec2 p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const float inset = std::min(kFringe, 0.25f * std::min(maxX - minX, maxY - minY));

    const int base = static_cast<int>(vertices_.size());
    SDL_Color clear = color;
    clear.a = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const Vec2 n0 = OutwardNormal(prev, here, winding);
        const Vec2 n1 = OutwardNormal(here, next, winding);
        Vec2 miter = Normalized(n0 + n1);
        // Keep the fringe an even width along both edges; cap it at very sharp corners.
        const float cosHalf = std::max(miter.x * n1.x + miter.y * n1.y, 0.25f);
        miter = miter / cosHalf;
        vertices_.push_back(MakeVertex(here - miter * inset, color));
        vertices_.push_back(MakeVertex(here + miter * kFringe, clear));
    }
    const auto inner = [base](std::size_t i) { return base + static_cast<int>(2 * i); };
    const auto outer = [base](std::size_t i) { return base + static_cast<int>(2 * i + 1); };
    // Zig-zag across the shape rather than fanning from one corner, so a long bar is cut into
    // triangles as tall as the bar instead of hair-thin slivers that all meet in one pixel.
    for (std::size_t l = 0, r = n - 1; l + 1 < r;) {
        indices_.insert(indices_.end(), {inner(l), inner(l + 1), inner(r)});
        if (++l + 1 >= r)
            break;
        indices_.insert(indices_.end(), {inner(l), inner(r - 1), inner(r)});
        --r;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        indices_.insert(indices_.end(),
                        {inner(i), outer(i), outer(j), inner(i), outer(j), inner(j)});
    }
}

void GeometryBatch::Flush(SDL_Renderer* renderer) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace bb::sdl
