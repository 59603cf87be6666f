#pragma once
// A one-shot burst effect (dust puff, explosion, fireworks): Play starts it, it runs for
// `duration` seconds of game time and stops by itself, optionally hiding its object so it can
// be reused from a pool of effects. While playing it draws `particleCount` dots flying out
// from its object and fading.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/render/world_renderable.hpp"

namespace engine {

class ParticleEffect : public Behaviour, public WorldRenderable {
  public:
    float duration = 1.0f;  // seconds of game time
    bool loop = false;      // restarts at the end instead of stopping
    // Deactivates the object when the effect runs to its end by itself (not on Stop).
    bool deactivateOnFinish = false;

    Color color{1, 1, 1, 1};
    int particleCount = 12;
    float particleRadius = 0.08f;  // world units at the start; shrinks as it fades
    float spread = 1.0f;           // world distance the dots travel over the whole effect

    // Starts from the beginning; an effect already playing keeps going, and one that is not
    // active and enabled does not start (show its object first).
    void Play();
    // Ends at once and clears its dots.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of game time since Play (0 when stopped).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(WorldPainter& painter) const override;

  private:
    bool playing_ = false;
    double startTime_ = 0;  // game time at Play
};

}  // namespace engine
