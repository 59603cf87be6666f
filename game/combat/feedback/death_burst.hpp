#pragma once
// An enemy bursting as it dies: a quick pop of light and shards of its own colour thrown out
// and down, spinning and shrinking. Pooled: it hides itself when it has played out.
#include "engine/core/math.hpp"
#include "game/combat/feedback/timed_effect.hpp"

namespace game {

class DeathBurst : public TimedEffect {
  public:
    static constexpr float kSeconds = 0.6f;

    // At the world point `at` (the body's centre), for a body about `size` across.
    void Play(engine::Vec3 at, engine::Color colour, float size);
    DeathBurst() : TimedEffect(kSeconds) {}

    void Draw(engine::WorldPainter& painter) const override;

  private:
    engine::Color _colour;
    float _size = 1;
};

}  // namespace game
