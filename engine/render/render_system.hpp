#pragma once
// Builds the frame's render list in the render phase: the main camera's view and every active
// 3D renderable's mesh instances, then the canvases. The list's buffers are kept between frames, so
// a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/render/render_list.hpp"

namespace engine {

class WorldRenderable;

class RenderSystem : public WorldSystem {
  public:
    using WorldSystem::WorldSystem;

    // The list built in the latest render phase.
    const RenderList& list() const { return list_; }

    // Renderables join while active and enabled, and draw in the order they joined.
    void Add(WorldRenderable& renderable);
    void Remove(WorldRenderable& renderable);
    std::size_t renderableCount() const { return renderables_.size(); }

    // A run that shows nothing (the bot's headless games) can stop building the list, which is
    // then left empty; on by default.
    void SetBuildsList(bool builds) { buildsList_ = builds; }

    void OnRender() override;

  private:
    void BuildWorld();

    RenderList list_;
    std::vector<WorldRenderable*> renderables_;
    bool buildsList_ = true;
};

}  // namespace engine
