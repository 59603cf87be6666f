/*
 * Assembles the combat scene in dependency order and returns the built pieces to the caller. The
 * labels canvas comes first because the enemy templates, the towers and the feedback are all given
 * its transform. The wall comes before the towers, which take its transform too, and the feedback
 * comes last because it needs the finished tower list. Each tower's power text is also registered
 * with the label keep-out, so its layout must exist as soon as BuildTower returns.
 */
#include "game/combat/combat_builder.hpp"

#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_layout.hpp"
#include "game/combat/effect_parts.hpp"
#include "game/combat/enemy/enemy_template.hpp"
#include "game/combat/enemy/health_label.hpp"
#include "game/combat/feedback/feedback_parts.hpp"
#include "game/combat/tower/look_at_camera.hpp"
#include "game/combat/tower/tower_parts.hpp"

namespace game {
namespace {

using Game::Scripts::Gameplay::EnemyParent;
using Game::Scripts::Gameplay::LookAtCamera;
using Game::Scripts::Gameplay::WallView;

// Below the windows, so a window covers the enemies' and towers' labels.
constexpr int kLabelsSortOrder = -1;

// The hit effects are created up front, hitEffects of them, and handed to the wall as links; with
// a count of 0 the wall gets an empty list.
WallView& BuildWall(engine::World& world, const WallLook& look) {
    engine::GameObject& go = world.CreateObject("Wall");
    go.transform().SetPosition(look.position);
    go.AddComponent<engine::MeshRenderer>(engine::WorldShape::Box, look.size, look.colour);
    // The trigger box has its own size, so the region that detects contact can differ from the
    // visible mesh; as a trigger it reports overlaps without blocking movement.
    go.AddComponent<engine::BoxCollider>(engine::Vec3::Zero(), look.triggerSize).isTrigger = true;
    std::vector<engine::Ref<engine::ParticleEffect>> hits;
    for (int i = 0; i < look.hitEffects; ++i) {
        engine::ParticleEffect& hit = BuildEffect(world, "WallHit (" + std::to_string(i) + ")",
                                                  look.hitEffect, nullptr, look.position);
        hit.gameObject().AddComponent<LookAtCamera>();
        hits.emplace_back(hit);
    }
    auto& wall = go.AddComponent<WallView>();
    wall.Link({.touchArrowParticles = std::move(hits)});
    return wall;
}

// Simple enemies and bombers get separate empty objects under one root, so EnemyParent has a
// distinct transform for each kind.
EnemyParent& BuildEnemyParent(engine::World& world) {
    engine::GameObject& go = world.CreateObject("EnemyParent");
    engine::GameObject& simple = world.CreateObject("EnemySimple", &go.transform());
    engine::GameObject& bomber = world.CreateObject("EnemyBomber", &go.transform());
    auto& parent = go.AddComponent<EnemyParent>();
    parent.Link(
        {.enemySimpleTransform = simple.transform(), .enemyBomberTrasform = bomber.transform()});
    return parent;
}

}  // namespace

CombatObjects BuildCombat(engine::World& world, const CombatContent& content,
                          const CombatInputs& inputs) {
    engine::GameObject& labels = world.CreateObject("CombatLabels");
    labels.AddComponent<engine::Canvas>().SetSortOrder(kLabelsSortOrder);
    // Labels only show: touches go through them to the field, and the UI need not look at them.
    labels.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    // Enemies' health labels keep out of the towers' labels, added below.
    auto& keepOut = labels.AddComponent<Game::Scripts::Gameplay::LabelKeepOut>();
    CombatObjects built;
    built.enemyTemplates.simple = MakeSimpleEnemyTemplate(content, labels.transform());
    built.enemyTemplates.bomber = MakeBomberEnemyTemplate(content, labels.transform());
    built.enemyParent = BuildEnemyParent(world);
    WallView& wall = BuildWall(world, content.wall);
    built.wall = wall;
    const TowerRow& row = inputs.towers;
    for (int x = 0; x < row.columns; ++x) {
        // Columns run towards negative x: with firstX 4 and spacing 2 the first three towers stand
        // at x 4, 2 and 0. The y is the model's height, so the point marks a tower's top rather
        // than its foot.
        engine::Vec3 top{row.firstX - static_cast<float>(x) * row.spacing,
                         content.tower.modelSize.y, row.z};
        built.towers.emplace_back(BuildTower(world, content,
                                             {.name = "Tower (" + std::to_string(x) + ")",
                                              .top = top,
                                              .labels = labels.transform(),
                                              .wall = wall.transform()}));
        keepOut.Add(
            *built.towers.back()->PowerText().gameObject().GetComponent<engine::RectLayout>());
    }
    BuildCombatFeedback(world, content, labels.transform(), built.towers);
    return built;
}

}  // namespace game
