/*
 * Draws a short white pop and ten shards, all computed from the time since Play. Play stores the
 * place, colour and size before it restarts the clock, so the effect is shown with its values
 * already set. Draw scales every distance by that size, so one effect fits bodies of different
 * widths.
 */
#include "game/combat/feedback/death_burst.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_painter.hpp"
#include "engine/tween/ease.hpp"

namespace game {
namespace {

constexpr int kShards = 10;
constexpr float kBurstPopSeconds = 0.16f;
constexpr float kShardThrow = 1.1f;  // how far out, in body sizes
constexpr float kShardLift = 0.7f;   // how high the arc rises, in body sizes

}  // namespace

void DeathBurst::Play(engine::Vec3 at, engine::Color colour, float size) {
    transform().SetPosition(at);
    _colour = colour;
    // Shards go by shrinking, not by fading, so a see-through body colour is made solid here.
    _colour.a = 1;
    _size = size;
    Restart();
}

void DeathBurst::Draw(engine::WorldPainter& painter) const {
    using engine::Ease;
    using engine::EvaluateEase;
    const engine::Vec3 at = transform().position();
    if (Elapsed() < kBurstPopSeconds) {
        const float t = Elapsed() / kBurstPopSeconds;
        painter.Sphere(at, _size * (0.45f + 0.35f * EvaluateEase(Ease::OutCubic, t)),
                       {1, 1, 1, 0.8f * (1 - t)}, engine::instance_flags::kUnlit);
    }
    // Half way through, height is 0.7 - 0.1 = 0.6 body sizes above the start; at the end it is 0.4
    // below.
    const float t = Elapsed() / kSeconds;
    const float out = kShardThrow * _size * EvaluateEase(Ease::OutCubic, t);
    // Up and back down: an arc that ends below where it started, towards the road.
    const float height = _size * (kShardLift * 4 * t * (1 - t) - 0.4f * t * t);
    const float shard = _size * 0.28f * (1 - EvaluateEase(Ease::InQuad, t));
    if (shard <= 0)
        return;
    for (int i = 0; i < kShards; ++i) {
        // Odd shards sit half a step further round (0, 54, 72, 126 degrees and so on), which keeps
        // the ring from looking even.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f * (i % 2)) / kShards;
        const float reach = out * (0.75f + 0.25f * static_cast<float>(i % 3));
        const engine::Vec3 place{at.x + std::cos(angle) * reach,
                                 at.y + height * (1 + 0.2f * (i % 2)),
                                 at.z + std::sin(angle) * reach};
        const float spin = 540.0f * t * (i % 2 ? 1.0f : -1.0f);
        painter.Box(place, engine::Quat::Euler(spin, angle * 57.29578f, spin * 0.5f),
                    {shard, shard, shard}, _colour);
    }
}

}  // namespace game
