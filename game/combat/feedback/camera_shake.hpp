#pragma once
// Shakes the camera it sits on for a moment (a blast): a short, capped wobble that fades out
// with an ease. The camera keeps its own place: whatever else moves it is taken as the new rest
// position. With "reduce motion" on it never moves the camera at all.
#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class CameraShake : public engine::Behaviour {
  public:
    // Strongest wobble, world units, however many blasts meet.
    static constexpr float kMaxAmplitude = 0.35f;
    static constexpr float kSeconds = 0.4f;

    // Adds `amplitude` to what is still shaking (capped) and starts the fade again.
    void Kick(float amplitude);
    // Where the camera stands now relative to its rest position.
    engine::Vec3 Offset() const { return _offset; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Apply(engine::Vec3 offset);

    engine::Vec3 _rest;
    engine::Vec3 _written;  // the position this shake last gave the camera
    engine::Vec3 _offset;
    float _amplitude = 0;
    float _elapsed = kSeconds;
};

}  // namespace game
