#pragma once
// Keeps the phone's screen on while a level is being played: from PLAY until the level is won or
// lost. Tells the page each time that changes; the page holds the screen wake lock while the
// page is also shown (a hidden page pauses the game, and the browser drops the lock).
#include "engine/core/world.hpp"
#include "engine/core/world_system.hpp"
#include "game/observation/view_sources.hpp"

namespace bb::web {

class ScreenAwake : public engine::WorldSystem {
  public:
    explicit ScreenAwake(engine::World& world) : WorldSystem(world), game_(world) {}

    // After the frame's game logic: the level as this frame left it.
    void OnRender() override;

  private:
    game::dev::ViewSources game_;
    bool levelInPlay_ = false;
};

}  // namespace bb::web
