#include "engine/fx/particle_effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/world_painter.hpp"

namespace engine {
namespace {

// Evenly spread unit directions (a spiral over the sphere), the same every time.
Vec3 BurstDirection(int index, int count) {
    constexpr float kGoldenAngle = 2.39996323f;
    float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    float angle = kGoldenAngle * static_cast<float>(index);
    return {ring * std::cos(angle), y, ring * std::sin(angle)};
}

}  // namespace

void ParticleEffect::Play() {
    if (playing_ || !isActiveAndEnabled())
        return;
    playing_ = true;
    startTime_ = world().time().TimeExact();
}

void ParticleEffect::Stop() {
    playing_ = false;
}

float ParticleEffect::time() const {
    return playing_ ? static_cast<float>(world().time().TimeExact() - startTime_) : 0.0f;
}

void ParticleEffect::OnEnable() {
    world().Use<RenderSystem>().Add(*this);
}

void ParticleEffect::OnDisable() {
    // A hidden effect does not go on in the background.
    Stop();
    if (auto* system = world().TryGet<RenderSystem>())
        system->Remove(*this);
}

void ParticleEffect::Update() {
    // Measured on the game clock rather than summed frame times, so 30 frames of 1/60 s end a
    // 0.5 s effect exactly; the tolerance absorbs the clock's rounding.
    constexpr double kTimeEpsilon = 1e-7;
    if (!playing_)
        return;
    double elapsed = world().time().TimeExact() - startTime_;
    if (elapsed + kTimeEpsilon < duration)
        return;
    if (loop && duration > 0) {
        startTime_ += std::floor((elapsed + kTimeEpsilon) / duration) * duration;
        return;
    }
    Stop();
    if (deactivateOnFinish)
        gameObject().SetActive(false);
}

void ParticleEffect::Draw(WorldPainter& painter) const {
    if (!playing_ || particleCount <= 0)
        return;
    float t = duration > 0 ? Clamp01(time() / duration) : 1.0f;
    float travelled = spread * (1.0f - (1.0f - t) * (1.0f - t));  // fast out, settling
    Color c = color;
    c.a *= 1.0f - t;
    if (c.a <= 0)
        return;
    const Transform& tr = transform();
    Vec3 origin = tr.position();
    Vec3 scale = tr.lossyScale();
    float size = scale.MaxAbs();
    float radius = particleRadius * size * (1.0f - 0.6f * t);
    for (int i = 0; i < particleCount; ++i)
        painter.Sphere(origin + BurstDirection(i, particleCount) * (travelled * size), radius, c);
}

}  // namespace engine
