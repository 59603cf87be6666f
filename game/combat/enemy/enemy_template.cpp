/*
 * Packs each enemy kind into a named template whose function builds it on the root object it is
 * given. BuildEnemyParts makes the parts both kinds need and links them to the enemy; the bomber's
 * function then adds the blast volume and reuses the death effect that call returns. The functions
 * keep copies of their look and layer, so they don't depend on the content object staying alive,
 * but the labels transform is held by reference and must still exist whenever an enemy is built.
 */
#include "game/combat/enemy/enemy_template.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/combat/effect_parts.hpp"
#include "game/combat/enemy/enemy_bomber.hpp"
#include "game/combat/enemy/enemy_simple.hpp"
#include "game/combat/enemy/health_label.hpp"
#include "game/combat/tower/moved_box.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::BomberExplosion;
using Game::Scripts::Gameplay::EnemyBase;
using Game::Scripts::Gameplay::EnemyBomber;
using Game::Scripts::Gameplay::EnemySimple;
using Game::Scripts::Gameplay::MovedBox;

// The parts both kinds share, linked to the enemy on `root`; returns its death effect.
engine::ParticleEffect& BuildEnemyParts(engine::GameObject& root, EnemyBase& enemy,
                                        const EnemyLook& look, int layer,
                                        engine::Transform& labels) {
    engine::World& world = root.world();
    // The root stands on the ground, so a model 2 high has its centre at 1. The body's box, the
    // model and the puff all share this point, and EnemyLook::Load assumes it when it checks the
    // stopper's reach.
    const engine::Vec3 centre{0, look.modelSize.y / 2, 0};
    root.SetLayer(layer);
    auto& body = root.AddComponent<engine::BoxCollider>(centre, look.bodySize);
    auto& animator = root.AddComponent<engine::Animator>();

    engine::GameObject& model = world.CreateObject("Model", &root.transform());
    model.transform().SetLocalPosition(centre);
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.SetCompound(look.mesh);

    // A child of the root, so it travels with the enemy and stays one step ahead of wherever that
    // stands; Moving reads its position at the start of each step.
    engine::GameObject& marker = world.CreateObject("MoveTarget", &root.transform());
    marker.transform().SetLocalPosition(look.step);

    // Kept on an object of its own, apart from the body's box, with its MovedBox told which enemy
    // it belongs to.
    engine::GameObject& stopper = world.CreateObject("Stopper", &root.transform());
    auto& stopperVolume =
        stopper.AddComponent<engine::BoxCollider>(look.stopperCenter, look.stopperSize);
    stopperVolume.isTrigger = true;
    stopper.AddComponent<MovedBox>().Link({.enemy = enemy});

    // The keep-out component is looked up on the labels' own object and may be missing; the label
    // then still shows the health but is not lifted.
    engine::Text& label = AttachHealthLabel(
        root, enemy, labels, look.labelOffset, look.labelSize,
        labels.gameObject().GetComponent<Game::Scripts::Gameplay::LabelKeepOut>());
    engine::ParticleEffect& poof =
        BuildEffect(world, "Poof", look.deathEffect, &root.transform(), centre);
    // Linked last, once all the parts exist. EnemyBase uses these links without checking them, so
    // none may be left out. Only the body's box goes in as enemyCollider, which makes it the
    // collider that dying switches off.
    enemy.Link({
        .moveTransform = marker.transform(),
        .enemyAnimator = animator,
        .modelTransform = model.transform(),
        .poofParticle = poof,
        .enemyCollider = body,
        .enemyHealthText = label,
        .enemyMeshRenderer = renderer,
    });
    return poof;
}

}  // namespace

engine::Template MakeSimpleEnemyTemplate(const CombatContent& content,
                                         engine::Ref<engine::Transform> labels) {
    return {"EnemySimple",
            [look = content.simple, layer = content.enemyLayer, labels](engine::GameObject& root) {
                auto& enemy = root.AddComponent<EnemySimple>();
                BuildEnemyParts(root, enemy, look, layer, *labels);
            }};
}

engine::Template MakeBomberEnemyTemplate(const CombatContent& content,
                                         engine::Ref<engine::Transform> labels) {
    return {"EnemyBomber",
            [look = content.bomber, layer = content.enemyLayer, labels](engine::GameObject& root) {
                engine::World& world = root.world();
                auto& bomber = root.AddComponent<EnemyBomber>();
                // The effect hangs under the root, not under the blast object made below, so it
                // can play on after the routine switches the blast off.
                engine::ParticleEffect& effect =
                    BuildEnemyParts(root, bomber, look.enemy, layer, *labels);

                engine::GameObject& blast = world.CreateObject("Explosion", &root.transform());
                // Centred on the body like the puff, so explosionRadius is measured from the
                // middle of the model, not from the ground.
                blast.transform().SetLocalPosition({0, look.enemy.modelSize.y / 2, 0});
                auto& volume = blast.AddComponent<engine::SphereCollider>(engine::Vec3::Zero(),
                                                                          look.explosionRadius);
                volume.isTrigger = true;
                auto& explosion = blast.AddComponent<BomberExplosion>();
                // Lets the blast recognise its own bomber and leave it out.
                explosion.Link({.bomber = bomber});
                // Stays off until EnemyBomber::Death activates it; the bomber's routine, or
                // ResetValue on reuse, turns it off again.
                blast.SetActive(false);
                // The bomber's own puff doubles as its explosion effect.
                bomber.LinkBomber({
                    .bomberExplosion = explosion,
                    .explotionParticles = {effect},
                    .waitValue = look.wait,
                    .waitShortValue = look.waitShort,
                });
            }};
}

}  // namespace game
