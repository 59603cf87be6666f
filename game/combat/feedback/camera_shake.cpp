#include "game/combat/feedback/camera_shake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"
#include "game/ui/motion_settings.hpp"

namespace game {

void CameraShake::Awake() {
    _rest = _written = transform().position();
}

void CameraShake::Kick(float amplitude) {
    if (MotionSettings::ReduceMotionEnabled())
        return;
    const float left = _elapsed < kSeconds ? _amplitude * (1 - _elapsed / kSeconds) : 0.0f;
    _amplitude = std::min(kMaxAmplitude, left + amplitude);
    _elapsed = 0;
}

void CameraShake::Update() {
    // Someone else placed the camera since this frame's shake: that is where it rests now.
    if (transform().position() != _written)
        _rest = _written = transform().position();
    if (_elapsed >= kSeconds) {
        if (_offset != engine::Vec3{})
            Apply({});
        return;
    }
    // Switched on in the middle of a shake: the camera goes back at once.
    if (MotionSettings::ReduceMotionEnabled()) {
        _elapsed = kSeconds;
        Apply({});
        return;
    }
    _elapsed += world().time().deltaTime();
    const float fade = 1 - engine::EvaluateEase(engine::Ease::OutQuad, _elapsed / kSeconds);
    // Two unrelated frequencies a side, so the wobble never repeats a straight line.
    const float t = _elapsed;
    const float a = _amplitude * fade;
    Apply({a * (std::sin(t * 61.0f) * 0.7f + std::sin(t * 37.0f) * 0.3f),
           a * (std::sin(t * 53.0f + 1.3f) * 0.6f + std::sin(t * 29.0f) * 0.4f), 0});
}

void CameraShake::OnDisable() {
    _elapsed = kSeconds;
    Apply({});
}

void CameraShake::Apply(engine::Vec3 offset) {
    _offset = offset;
    _written = _rest + offset;
    if (transform().position() != _written)
        transform().SetPosition(_written);
}

}  // namespace game
