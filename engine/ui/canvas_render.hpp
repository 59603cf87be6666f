#pragma once
// Appends every visible canvas graphic to a render list, back to front, in draw space (pixels,
// origin top-left, y down), with the canvas groups' alpha multiplied into each colour. Called by
// the render-list builder in the render phase; graphics that are fully transparent or have no
// area are left out.
namespace engine {

class World;
struct RenderList;

void AppendCanvases(World& world, RenderList& list);

}  // namespace engine
