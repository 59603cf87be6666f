/*
 * Draws a blast from elapsed time alone. Play stores the place and radius and restarts the clock;
 * Draw then works out both shapes afresh on each call, changing nothing. The ball has its own
 * shorter clock, while the ring runs over the whole effect.
 */
#include "game/combat/feedback/blast_effect.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/render/world_painter.hpp"
#include "engine/tween/ease.hpp"

namespace game {
namespace {

// Shorter than kSeconds, so the ball is gone while the ring is still spreading.
constexpr float kFlashSeconds = 0.22f;
constexpr int kRingSegments = 36;
constexpr float kRingHeight = 0.08f;  // over the road, so it is never buried in it
constexpr engine::Color kFlashColour{1.0f, 0.93f, 0.62f, 0.9f};
constexpr engine::Color kRingColour{1.0f, 0.7f, 0.25f, 0.85f};

}  // namespace

void BlastEffect::Play(engine::Vec3 at, float radius) {
    transform().SetPosition(at);
    _radius = radius;
    Restart();
}

void BlastEffect::Draw(engine::WorldPainter& painter) const {
    using engine::Ease;
    using engine::EvaluateEase;
    const engine::Vec3 at = transform().position();
    const std::uint8_t unlit = engine::instance_flags::kUnlit;
    if (Elapsed() < kFlashSeconds) {
        const float t = Elapsed() / kFlashSeconds;
        engine::Color c = kFlashColour;
        c.a *= 1 - EvaluateEase(Ease::InQuad, t);
        // The size passed grows from 0.25 to 0.85 of the radius, fastest at the start, while the
        // alpha drops slowly at first.
        painter.Sphere(at, _radius * (0.25f + 0.6f * EvaluateEase(Ease::OutExpo, t)), c, unlit);
    }
    const float t = Elapsed() / kSeconds;
    // Runs from 0.2 to 1.3 times the radius: a blast of radius 2 starts its ring at 0.4 and ends
    // it at 2.6.
    const float ring = _radius * (0.2f + 1.1f * EvaluateEase(Ease::OutCubic, t));
    engine::Color c = kRingColour;
    c.a *= 1 - EvaluateEase(Ease::InCubic, t);
    const float thickness = 0.22f * (1 - 0.6f * t);
    const float segment = 2 * 3.14159265f * ring / kRingSegments * 1.05f;
    // The ring ignores the blast's own height; only the ball is drawn there.
    const engine::Vec3 centre{at.x, kRingHeight, at.z};
    for (int i = 0; i < kRingSegments; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kRingSegments;
        const float radians = angle * 3.14159265f / 180.0f;
        const engine::Vec3 place =
            centre + engine::Vec3{std::sin(radians) * ring, 0, std::cos(radians) * ring};
        // Each segment lies along the circle (its length across the radius).
        painter.Mesh(engine::MeshLibrary::kCube, place,
                     engine::Quat::AngleAxis(angle + 90.0f, engine::Vec3::Up()),
                     {segment, 0.03f, thickness}, c, unlit);
    }
}

}  // namespace game
