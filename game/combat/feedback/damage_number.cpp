#include "game/combat/feedback/damage_number.hpp"

#include <charconv>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/ease.hpp"
#include "game/common/saturating.hpp"

namespace game {
namespace {

constexpr float kPopSeconds = 0.16f;
constexpr float kNumberFadeFrom = 0.55f;  // share of the life before it starts fading
constexpr engine::Color kColour{1.0f, 0.32f, 0.2f, 1.0f};

}  // namespace

void DamageNumber::Show(engine::Transform& enemy, engine::Vec3 at, int damage) {
    _enemy = enemy;
    _start = at;
    _damage = damage;
    _elapsed = 0;
    // Posed first: the label takes its place on the screen as it is shown.
    Pose();
    gameObject().SetActive(true);
}

bool DamageNumber::Join(engine::Transform& enemy, int damage) {
    if (!gameObject().activeSelf() || _elapsed > kJoinSeconds || _enemy.Get() != &enemy)
        return false;
    _damage = SaturatingAdd(_damage, damage);
    _elapsed = 0;  // pops again with the bigger number
    Pose();
    return true;
}

void DamageNumber::Update() {
    _elapsed += world().time().deltaTime();
    if (_elapsed >= kSeconds) {
        gameObject().SetActive(false);
        return;
    }
    Pose();
}

void DamageNumber::Pose() {
    using engine::Ease;
    using engine::EvaluateEase;
    const float t = _elapsed / kSeconds;
    transform().SetPosition(_start + engine::Vec3{0, kRise * EvaluateEase(Ease::OutCubic, t), 0});
    // Pops from small past its size and settles (the back ease overshoots).
    const float pop = EvaluateEase(Ease::OutBack, _elapsed / kPopSeconds);
    transform().SetLocalScale(0.4f + 0.6f * pop);
    engine::Color colour = kColour;
    if (t > kNumberFadeFrom)
        colour.a = 1 - EvaluateEase(Ease::InQuad, (t - kNumberFadeFrom) / (1 - kNumberFadeFrom));
    engine::Text& text = *_links.text;
    text.SetColor(colour);
    char digits[13] = {'-'};
    auto [end, error] = std::to_chars(digits + 1, digits + sizeof digits, _damage);
    (void)error;  // twelve characters hold every 32-bit integer
    text.SetText({digits, static_cast<std::size_t>(end - digits)});
}

}  // namespace game
