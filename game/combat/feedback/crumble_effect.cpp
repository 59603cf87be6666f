/*
 * Draws a body of 2 x 2 x 4 blocks coming apart. Play resets the inherited clock and shows the
 * object; each Draw then works out every block's place, turn and fade afresh from Elapsed(), the
 * linked size and colour and the object's position. No block keeps state between frames, so a
 * change to a formula alters a block's whole path, not just its end.
 */
#include "game/combat/feedback/crumble_effect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_painter.hpp"
#include "engine/tween/ease.hpp"

namespace game {
namespace {

constexpr int kColumns = 2;  // across and deep
constexpr int kLayers = 4;
// The start delay is at most 0.18 s (top layer), so the last block is down by 0.73 s, about when
// the fade begins at 0.6 of 1.2 s = 0.72 s.
constexpr float kFallSeconds = 0.55f;
constexpr float kCrumbleFadeFrom = 0.6f;  // share of the life before the blocks fade

// A small fixed wobble per block, so they do not fall in step.
float Wobble(int index, float scale) {
    return scale * std::sin(static_cast<float>(index) * 12.9898f + 0.5f);
}

}  // namespace

void CrumbleEffect::Play() {
    Restart();
}

void CrumbleEffect::Draw(engine::WorldPainter& painter) const {
    using engine::Ease;
    using engine::EvaluateEase;
    const engine::Vec3 foot = transform().position();
    const engine::Vec3 block{_links.size.x / kColumns, _links.size.y / kLayers,
                             _links.size.z / kColumns};
    const float life = Elapsed() / kSeconds;
    engine::Color colour = _links.colour;
    if (life > kCrumbleFadeFrom)
        colour.a *=
            1 - EvaluateEase(Ease::InQuad, (life - kCrumbleFadeFrom) / (1 - kCrumbleFadeFrom));
    int index = 0;
    for (int layer = 0; layer < kLayers; ++layer)
        for (int i = 0; i < kColumns; ++i)
            for (int k = 0; k < kColumns; ++k, ++index) {
                // The 0.5 centres exactly two columns on the foot (offsets of -0.5 and +0.5
                // blocks); another kColumns would need another offset.
                const engine::Vec3 local{(static_cast<float>(i) - 0.5f) * block.x,
                                         (static_cast<float>(layer) + 0.5f) * block.y,
                                         (static_cast<float>(k) - 0.5f) * block.z};
                // Higher blocks start later and fly further out.
                const float delay = 0.05f * static_cast<float>(layer) + Wobble(index, 0.03f);
                const float t = std::clamp((Elapsed() - delay) / kFallSeconds, 0.0f, 1.0f);
                const float landed = block.y * 0.5f;
                // Falls with gravity's ease-in, then one small bounce.
                const float drop = EvaluateEase(Ease::InQuad, std::min(t * 1.25f, 1.0f));
                // The drop is done at t = 0.8; the last fifth is half a sine wave, a quarter block
                // high at t = 0.9 and back to zero at t = 1.
                const float bounce =
                    t > 0.8f ? 0.25f * block.y * std::sin((t - 0.8f) / 0.2f * 3.14159265f) : 0;
                const float y = local.y + (landed - local.y) * drop + bounce;
                const float out =
                    (0.6f + 0.25f * static_cast<float>(layer)) * EvaluateEase(Ease::OutQuad, t);
                const engine::Vec3 dir{local.x + Wobble(index + 7, 0.2f), 0,
                                       local.z + Wobble(index + 3, 0.2f)};
                const engine::Vec3 place{foot.x + local.x + dir.x * out, foot.y + y,
                                         foot.z + local.z + dir.z * out};
                const float spin = (60.0f + Wobble(index, 50.0f)) * EvaluateEase(Ease::OutQuad, t);
                painter.Box(place, engine::Quat::Euler(spin, Wobble(index + 1, 40.0f), spin * 0.5f),
                            block * 0.9f, colour);
            }
}

}  // namespace game
