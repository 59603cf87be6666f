#pragma once
// The motion that answers what happens in a fight: a hit enemy flashes and pops its damage, a
// bomber's blast flashes, rings and shakes the camera, a breaking tower crumbles, a fed tower
// glows. A world service holding the pools the combat builder makes; the game's rules call it
// through the few lines of feedback.hpp and never read anything back, so the effects change
// nothing a turn decides.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_system.hpp"
#include "game/combat/feedback/blast_effect.hpp"
#include "game/combat/feedback/camera_shake.hpp"
#include "game/combat/feedback/crumble_effect.hpp"
#include "game/combat/feedback/damage_number.hpp"
#include "game/combat/feedback/death_burst.hpp"
#include "game/combat/feedback/hit_flashes.hpp"

namespace Game::Scripts::Gameplay {
class EnemyBase;
class TowerView;
}  // namespace Game::Scripts::Gameplay

namespace game {

class CombatFeedback : public engine::WorldSystem {
  public:
    static constexpr float kHitFlashSeconds = 0.14f;
    static constexpr float kFedFlashSeconds = 0.35f;
    static constexpr float kBlastShake = 0.22f;  // world units, before the cap

    struct Links {
        engine::Ref<HitFlashes> flashes;
        std::vector<engine::Ref<DamageNumber>> numbers;
        std::vector<engine::Ref<BlastEffect>> blasts;
        std::vector<engine::Ref<DeathBurst>> bursts;
        struct TowerCrumble {
            engine::Ref<Game::Scripts::Gameplay::TowerView> tower;
            engine::Ref<CrumbleEffect> crumble;
        };
        std::vector<TowerCrumble> crumbles;
        engine::Ref<CameraShake> shake;  // none without a camera
        float blastRadius = 1;
        engine::Vec3 numberOffset;  // from an enemy's origin to where its numbers start
        engine::Vec3 bodyCentre;    // from an enemy's origin to the middle of its body
        float bodySize = 1;
    };

    using WorldSystem::WorldSystem;
    void Link(Links links) { _links = std::move(links); }
    const Links& Pools() const { return _links; }

    void EnemyHit(Game::Scripts::Gameplay::EnemyBase& enemy, int damage);
    void EnemyDied(Game::Scripts::Gameplay::EnemyBase& enemy);
    void BomberBlast(Game::Scripts::Gameplay::EnemyBase& bomber);
    void TowerBroken(Game::Scripts::Gameplay::TowerView& tower);
    void TowerFed(Game::Scripts::Gameplay::TowerView& tower);

  private:
    Links _links;
    unsigned _numbersShown = 0;  // spreads numbers side to side
};

}  // namespace game
