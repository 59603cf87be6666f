/*
 * Turns combat events into pooled effects. The free functions at the end find the CombatFeedback
 * of the object's own world and pass the event on, or do nothing where that world has none. The
 * methods then pick an effect from the linked pools, and an empty pool or an unset flash or shake
 * link just leaves that effect out.
 */
#include "game/combat/feedback/combat_feedback.hpp"

#include "engine/core/game_object.hpp"
#include "game/combat/enemy/enemy_base.hpp"
#include "game/combat/feedback/feedback.hpp"
#include "game/combat/tower/tower_view.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::TowerView;

constexpr engine::Color kHitFlash{1, 1, 1, 0.85f};
constexpr engine::Color kFedFlash{1.0f, 0.9f, 0.45f, 0.7f};
// A hidden effect of the pool, else the one that has played longest; none for an empty pool.
template <class Effect>
Effect* FreeOrOldest(const std::vector<engine::Ref<Effect>>& pool) {
    Effect* chosen = nullptr;
    for (const engine::Ref<Effect>& ref : pool) {
        Effect& effect = *ref;
        if (!effect.gameObject().activeSelf())
            return &effect;
        // A running effect can be cut short: with none hidden and elapsed times 0.1, 0.4 and 0.3,
        // the second is taken. On a tie the earlier entry stays.
        if (!chosen || effect.Elapsed() > chosen->Elapsed())
            chosen = &effect;
    }
    return chosen;
}

constexpr float kNumberSpread = 0.4f;  // world units either side

}  // namespace

void CombatFeedback::EnemyHit(EnemyBase& enemy, int damage) {
    // Arrows still landing on a dying enemy add nothing a player needs to read.
    if (!enemy.IsAlive())
        return;
    if (HitFlashes* flashes = _links.flashes.Get())
        flashes->Flash(enemy.EnemyMeshRenderer(), kHitFlash, kHitFlashSeconds);
    // The first number that accepts the damage ends the call, so no new one is shown and the side
    // counter does not advance.
    for (const engine::Ref<DamageNumber>& number : _links.numbers)
        if (number->Join(enemy.transform(), damage))
            return;
    DamageNumber* number = FreeOrOldest(_links.numbers);
    if (!number)
        return;
    // Cycles through -1, 0 and 1, giving x shifts of -0.4, 0 and 0.4. The cast to int comes before
    // the subtraction because an unsigned 0 - 1 would wrap to a huge value.
    const float side = static_cast<float>(static_cast<int>(_numbersShown++ % 3) - 1);
    number->Show(enemy.transform(),
                 enemy.transform().position() + _links.numberOffset +
                     engine::Vec3{side * kNumberSpread, 0, 0},
                 damage);
}

void CombatFeedback::EnemyDied(EnemyBase& enemy) {
    if (DeathBurst* burst = FreeOrOldest(_links.bursts))
        burst->Play(enemy.transform().position() + _links.bodyCentre,
                    enemy.EnemyMeshRenderer().material().GetColor(engine::Material::kMainColor),
                    _links.bodySize);
}

void CombatFeedback::BomberBlast(EnemyBase& bomber) {
    if (BlastEffect* blast = FreeOrOldest(_links.blasts))
        blast->Play(bomber.transform().position(), _links.blastRadius);
    // Independent of the blast pool. Two kicks at the same moment would add up to 0.44, which
    // CameraShake caps at 0.35.
    if (CameraShake* shake = _links.shake.Get())
        shake->Kick(kBlastShake);
}

void CombatFeedback::TowerBroken(TowerView& tower) {
    // Matches by object identity and does not stop at the first match; a tower with no entry is
    // ignored.
    for (const Links::TowerCrumble& entry : _links.crumbles)
        if (entry.tower.Get() == &tower)
            entry.crumble->Play();
}

void CombatFeedback::TowerFed(TowerView& tower) {
    HitFlashes* flashes = _links.flashes.Get();
    if (!flashes)
        return;
    if (auto* body = tower.ScaleModel().gameObject().GetComponent<engine::MeshRenderer>())
        flashes->Flash(*body, kFedFlash, kFedFlashSeconds);
}

namespace feedback {

void EnemyHit(EnemyBase& enemy, int damage) {
    if (auto* fx = enemy.world().TryGet<CombatFeedback>())
        fx->EnemyHit(enemy, damage);
}
void EnemyDied(EnemyBase& enemy) {
    if (auto* fx = enemy.world().TryGet<CombatFeedback>())
        fx->EnemyDied(enemy);
}
void BomberBlast(EnemyBase& bomber) {
    if (auto* fx = bomber.world().TryGet<CombatFeedback>())
        fx->BomberBlast(bomber);
}
void TowerBroken(TowerView& tower) {
    if (auto* fx = tower.world().TryGet<CombatFeedback>())
        fx->TowerBroken(tower);
}
void TowerFed(TowerView& tower) {
    if (auto* fx = tower.world().TryGet<CombatFeedback>())
        fx->TowerFed(tower);
}

}  // namespace feedback
}  // namespace game
