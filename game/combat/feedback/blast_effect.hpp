#pragma once
// A bomber's blast as the player sees it: a bright ball that swells and fades at once, and a
// ring that races out along the ground past the blast's reach. Pooled: it hides itself when it
// has played out.
#include "engine/core/math.hpp"
#include "game/combat/feedback/timed_effect.hpp"

namespace game {

class BlastEffect : public TimedEffect {
  public:
    static constexpr float kSeconds = 0.5f;

    // At the world point `at`, for a blast reaching `radius`.
    void Play(engine::Vec3 at, float radius);
    BlastEffect() : TimedEffect(kSeconds) {}

    void Draw(engine::WorldPainter& painter) const override;

  private:
    float _radius = 1;
};

}  // namespace game
