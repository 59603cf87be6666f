#pragma once
// What the drawn effects of the fight share: each plays for a fixed time from Restart, is drawn
// while it plays, and hides itself at the end, which hands it back to its pool.
#include "engine/core/behaviour.hpp"
#include "engine/render/world_renderable.hpp"

namespace game {

class TimedEffect : public engine::Behaviour, public engine::WorldRenderable {
  public:
    // Seconds of game time since it started.
    float Elapsed() const { return _elapsed; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    explicit TimedEffect(float seconds) : _seconds(seconds) {}
    // Shows it again from its start.
    void Restart();

  private:
    float _seconds;
    float _elapsed = 0;
};

}  // namespace game
