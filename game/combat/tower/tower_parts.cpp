/*
 * Assembles a tower as one root object with child nodes, then wires its two behaviours together.
 * The nodes come first because the links made at the end refer to them: TowerView gets the models,
 * the effect, the label and the arrow template, while Shooting gets the wall, the enemy layer and
 * the arrow start. No arrow is made here; the template only describes how to build one when
 * TowerView instantiates it.
 */
#include "game/combat/tower/tower_parts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/combat/effect_parts.hpp"
#include "game/combat/tower/look_at_camera.hpp"
#include "game/combat/tower/shooting.hpp"
#include "game/ui/world_label.hpp"

namespace game {

using Game::Scripts::Gameplay::Arrow;
using Game::Scripts::Gameplay::LookAtCamera;
using Game::Scripts::Gameplay::Shooting;
using Game::Scripts::Gameplay::TowerView;

TowerView& BuildTower(engine::World& world, const CombatContent& content, const TowerPlace& place) {
    const TowerLook& look = content.tower;
    engine::GameObject& go = world.CreateObject(place.name);
    go.transform().SetPosition(place.top);
    engine::Transform* root = &go.transform();

    engine::GameObject& model = world.CreateObject("Model", root);
    // The root is the tower's top, so the model's centre sits half its height below: a height of 4
    // puts it at -2.
    model.transform().SetLocalPosition({0, -look.modelSize.y / 2, 0});
    model.AddComponent<engine::MeshRenderer>().SetCompound(look.mesh);
    engine::GameObject& broken = world.CreateObject("Broken", root);
    // Rests the broken box on the same base as the whole model: with heights 4 and 1 its centre is
    // at -3.5 and it spans -4 to -3.
    broken.transform().SetLocalPosition({0, look.brokenSize.y / 2 - look.modelSize.y, 0});
    broken.AddComponent<engine::MeshRenderer>(engine::WorldShape::Box, look.brokenSize,
                                              look.brokenColour);
    // TowerView::IsBroken reads this active flag, so a new tower must start with it off.
    broken.SetActive(false);

    // The power label's backing, square to the camera.
    engine::GameObject& plate = world.CreateObject("Plate", root);
    plate.transform().SetLocalPosition(look.labelOffset);
    plate.AddComponent<engine::MeshRenderer>().SetCompound(look.plateMesh);
    plate.AddComponent<LookAtCamera>();

    auto& volume = go.AddComponent<engine::BoxCollider>(look.triggerCenter, look.triggerSize);
    volume.isTrigger = true;

    engine::GameObject& start = world.CreateObject("ArrowStart", root);
    start.transform().SetLocalPosition(look.arrowStart);
    engine::GameObject& arrows = world.CreateObject("Arrows", root);
    arrows.transform().SetLocalPosition(look.arrowStart);

    engine::ParticleEffect& ruin = BuildEffect(world, "Destruction", look.destructionEffect, root,
                                               {0, -look.modelSize.y / 2, 0});
    ruin.gameObject().AddComponent<LookAtCamera>();

    // Both components have to exist before either Link call, since each is linked to the other.
    auto& tower = go.AddComponent<TowerView>();
    auto& shooting = go.AddComponent<Shooting>();
    shooting.Link({
        .wallTransform = place.wall,
        .layer = engine::LayerMask::Layer(content.enemyLayer),
        .towerTemp = tower,
        .startArrowTransform = start.transform(),
        .laneDirection = content.laneDirection,
    });
    tower.Link({
        .shooting = shooting,
        .towerModel = model.transform(),
        .scaleModel = model.transform(),
        .brokenTowerModel = broken.transform(),
        .arrowPrefab = MakeArrowTemplate(content.arrow),
        .arrowParent = arrows.transform(),
        .particles = {ruin},
        .powerText = UI::AttachWorldLabel(go, place.labels, look.labelOffset, look.labelSize, "0"),
    });
    return tower;
}

engine::Template MakeArrowTemplate(const ArrowLook& look) {
    // The look is captured by value, so the template does not depend on the caller's ArrowLook
    // staying alive.
    return {"Arrow", [look](engine::GameObject& root) {
                root.AddComponent<engine::MeshRenderer>().SetCompound(look.mesh);
                root.AddComponent<engine::BoxCollider>(engine::Vec3::Zero(), look.size);
                root.AddComponent<Arrow>().SetDamage(look.damage);
            }};
}

}  // namespace game
