#pragma once
// An enemy bursting as it dies: a quick pop of light and shards of its own colour thrown out
// and down, spinning and shrinking. Pooled: it hides itself when it has played out.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/world_renderable.hpp"

namespace game {

class DeathBurst : public engine::Behaviour, public engine::WorldRenderable {
  public:
    static constexpr float kSeconds = 0.6f;

    // At the world point `at` (the body's centre), for a body about `size` across.
    void Play(engine::Vec3 at, engine::Color colour, float size);
    float Elapsed() const { return _elapsed; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(engine::WorldPainter& painter) const override;

  private:
    engine::Color _colour;
    float _size = 1;
    float _elapsed = 0;
};

}  // namespace game
