#pragma once
// What the page shows while the world has no scene of its own to draw: the game's name and
// version on a plain backdrop, with a bar that moves as frames are ticked. It fills its render
// list in the world's render phase, the way any drawing system does.
#include "engine/core/world_system.hpp"
#include "engine/render/render_list.hpp"

namespace bb::web {

class BootScreen : public engine::WorldSystem {
  public:
    explicit BootScreen(engine::World& world) : WorldSystem(world) {}

    void OnRender() override;

    const engine::RenderList& renderList() const { return list_; }

  private:
    engine::RenderList list_;
};

}  // namespace bb::web
