#pragma once
// A breaking tower falling apart: blocks of its body tumble out and down, bounce once on the
// ground and fade. Drawn from the time since Play alone, so it looks the same every time.
#include "engine/core/math.hpp"
#include "game/combat/feedback/timed_effect.hpp"

namespace game {

class CrumbleEffect : public TimedEffect {
  public:
    static constexpr float kSeconds = 1.2f;
    CrumbleEffect() : TimedEffect(kSeconds) {}

    struct Links {
        engine::Vec3 size;  // the standing tower's body
        engine::Color colour;
    };
    void Link(const Links& links) { _links = links; }

    // The body's foot stands at this object's position.
    void Play();

    void Draw(engine::WorldPainter& painter) const override;

  private:
    Links _links{};
};

}  // namespace game
