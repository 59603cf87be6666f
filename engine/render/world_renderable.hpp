#pragma once
// Anything that draws itself into the 3D part of the render list. Behaviours that implement it
// join the RenderSystem while they are active and enabled (OnEnable / OnDisable), so the system
// never holds a renderable that is gone.
#include <cstddef>

namespace engine {

class WorldPainter;

class WorldRenderable {
  public:
    // Called once per frame in the render phase with the main camera's painter.
    virtual void Draw(WorldPainter& painter) const = 0;

  protected:
    WorldRenderable() = default;
    ~WorldRenderable() = default;
    WorldRenderable(const WorldRenderable&) = delete;
    WorldRenderable& operator=(const WorldRenderable&) = delete;
};

}  // namespace engine
