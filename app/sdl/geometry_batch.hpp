#pragma once
// Collects filled convex polygons as triangles and draws them in one call. Each polygon gets
// a one-pixel fringe that fades to transparent, which anti-aliases its edges.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace bb::sdl {

class GeometryBatch {
  public:
    // Any winding; polygons with fewer than three points or no area are skipped.
    void FillConvex(std::span<const engine::Vec2> points, SDL_Color color);

    // Draws what was collected (in order) and empties the batch, keeping its buffers.
    void Flush(SDL_Renderer* renderer);

    bool empty() const { return indices_.empty(); }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    std::vector<engine::Vec2> outline_;  // the polygon without repeated points
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bb::sdl
