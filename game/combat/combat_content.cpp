/*
 * Turns the layout file's combat entry into plain structs, refusing sizes, lengths and directions
 * the fight could not work with. CombatContent::Load passes each child entry to the Load of its
 * own look, and those that contain a burst pass it on to EffectLook::Load. The small helpers read
 * one value, check it and report a bad one on the node that holds it.
 */
#include "game/combat/combat_content.hpp"

#include <cmath>

#include "game/common/layers.hpp"

namespace game {
namespace {

constexpr int kMostEffects = 32;
constexpr int kMostDots = 200;
constexpr int kMostDamage = 99;

engine::Vec3 PositiveSize(const ContentNode& n) {
    engine::Vec3 v = n.Vec3();
    // The test is a negated "all above 0" so that NaN is refused as well: NaN > 0 is false, while
    // a check for v.x <= 0 would let it through.
    if (!(v.x > 0 && v.y > 0 && v.z > 0))
        n.Fail("expected a size above 0 on every axis");
    return v;
}

float Positive(const ContentNode& n) {
    float v = n.Float();
    // Negated for the same reason as in PositiveSize: NaN must fail too.
    if (!(v > 0))
        n.Fail("expected a number above 0");
    return v;
}

engine::Vec3 Direction(const ContentNode& n) {
    engine::Vec3 v = n.Vec3();
    // The tolerance applies to the squared length. (0.6, 0, 0.8) gives about 1 and passes; (0, 0,
    // 1.01) gives 1.0201 and fails.
    if (std::fabs(v.SqrLength() - 1) > 1e-3f)
        n.Fail("expected a direction of length 1");
    return v;
}

}  // namespace

EffectLook EffectLook::Load(const ContentNode& e) {
    return {
        .colour = e["colour"].Color(),
        .count = e["count"].Int(1, kMostDots),
        .duration = Positive(e["duration"]),
        .spread = e["spread"].NonNegativeFloat(),
    };
}

EnemyLook EnemyLook::Load(const ContentNode& e, const MeshesContent& meshes) {
    EnemyLook look{
        .mesh = meshes.Find(e["mesh"]),
        .modelSize = PositiveSize(e["modelSize"]),
        .step = e["step"].Vec3(),
        .bodySize = PositiveSize(e["bodySize"]),
        .stopperCenter = e["stopperCenter"].Vec3(),
        .stopperSize = PositiveSize(e["stopperSize"]),
        .labelOffset = e["labelOffset"].Vec3(),
        .labelSize = Positive(e["labelSize"]),
        .deathEffect = EffectLook::Load(e["deathEffect"]),
    };
    // Checked before the normalising below, which needs a step with a direction.
    if (look.step.SqrLength() == 0)
        e["step"].Fail("expected a step of some length");
    // Along the step, the stopper's leading face must stay within the body's.
    engine::Vec3 ahead = look.step.Normalized();
    // Half the model's height above the ground, the same centre BuildEnemyParts gives the body's
    // box. The two must change together, or the check below measures a body that is not the one
    // built.
    engine::Vec3 bodyCenter{0, look.modelSize.y / 2, 0};
    // How far an axis-aligned box extends along the step: its centre projected on the direction,
    // plus each half size weighted by that axis' share. With ahead (0, 0, -1), a centre at z -0.5
    // and a depth of 0.4 reach 0.5 + 0.2 = 0.7.
    auto reach = [&](engine::Vec3 center, engine::Vec3 size) {
        engine::Vec3 half = size / 2;
        return engine::Dot(center, ahead) + std::fabs(ahead.x) * half.x +
               std::fabs(ahead.y) * half.y + std::fabs(ahead.z) * half.z;
    };
    // Level faces pass. A body 1 deep round z 0 reaches 0.5, so the stopper reaching 0.7 above
    // would be refused.
    if (reach(look.stopperCenter, look.stopperSize) > reach(bodyCenter, look.bodySize))
        e["stopperCenter"].Fail("expected the stopper not to reach past the body");
    return look;
}

// The shared enemy fields are read from the same entry as the bomber's own, not from a nested one.
BomberLook BomberLook::Load(const ContentNode& b, const MeshesContent& meshes) {
    return {
        .enemy = EnemyLook::Load(b, meshes),
        .explosionRadius = Positive(b["explosionRadius"]),
        .wait = b["wait"].NonNegativeFloat(),
        .waitShort = b["waitShort"].NonNegativeFloat(),
    };
}

TowerLook TowerLook::Load(const ContentNode& t, const MeshesContent& meshes) {
    return {
        .mesh = meshes.Find(t["mesh"]),
        .modelSize = PositiveSize(t["modelSize"]),
        .plateMesh = meshes.Find(t["plateMesh"]),
        .brokenSize = PositiveSize(t["brokenSize"]),
        .brokenColour = t["brokenColour"].Color(),
        .triggerCenter = t["triggerCenter"].Vec3(),
        .triggerSize = PositiveSize(t["triggerSize"]),
        .labelOffset = t["labelOffset"].Vec3(),
        .labelSize = Positive(t["labelSize"]),
        .arrowStart = t["arrowStart"].Vec3(),
        .destructionEffect = EffectLook::Load(t["destructionEffect"]),
    };
}

ArrowLook ArrowLook::Load(const ContentNode& a, const MeshesContent& meshes) {
    return {
        .size = PositiveSize(a["size"]),
        .mesh = meshes.Find(a["mesh"]),
        .damage = a["damage"].Int(1, kMostDamage),
    };
}

WallLook WallLook::Load(const ContentNode& w) {
    return {
        .position = w["position"].Vec3(),
        .size = PositiveSize(w["size"]),
        .colour = w["colour"].Color(),
        .triggerSize = PositiveSize(w["triggerSize"]),
        .hitEffects = w["hitEffects"].Int(1, kMostEffects),
        .hitEffect = EffectLook::Load(w["hitEffect"]),
    };
}

CombatContent CombatContent::Load(const ContentNode& c, const MeshesContent& meshes) {
    return {
        .laneDirection = Direction(c["laneDirection"]),
        .enemyLayer = c["enemyLayer"].Int(kFirstFreeLayer, kLastLayer),
        .simple = EnemyLook::Load(c["simple"], meshes),
        .bomber = BomberLook::Load(c["bomber"], meshes),
        .tower = TowerLook::Load(c["tower"], meshes),
        .arrow = ArrowLook::Load(c["arrow"], meshes),
        .wall = WallLook::Load(c["wall"]),
    };
}

}  // namespace game
