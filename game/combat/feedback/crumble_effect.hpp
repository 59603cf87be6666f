#pragma once
// A breaking tower falling apart: blocks of its body tumble out and down, bounce once on the
// ground and fade. Drawn from the time since Play alone, so it looks the same every time.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/world_renderable.hpp"

namespace game {

class CrumbleEffect : public engine::Behaviour, public engine::WorldRenderable {
  public:
    static constexpr float kSeconds = 1.2f;

    struct Links {
        engine::Vec3 size;  // the standing tower's body
        engine::Color colour;
    };
    void Link(const Links& links) { _links = links; }

    // The body's foot stands at this object's position.
    void Play();
    float Elapsed() const { return _elapsed; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(engine::WorldPainter& painter) const override;

  private:
    Links _links{};
    float _elapsed = 0;
};

}  // namespace game
