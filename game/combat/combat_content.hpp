#pragma once
// The combat section of the layout file: how the two enemy kinds, the towers, their arrows and
// the wall look and where their volumes are. Enemies halt where their stopper meets a tower, so
// Load also checks that the stopper never reaches past the body: a halted enemy then always
// touches its tower, and the fight can find it.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/compound_mesh.hpp"
#include "game/content/content_file.hpp"
#include "game/meshes/meshes_content.hpp"

namespace game {

// A one-shot burst of dots.
struct EffectLook {
    engine::Color colour;
    int count;
    float duration;
    float spread;

    static EffectLook Load(const ContentNode& effect);
};

struct EnemyLook {
    // Drawn round the model's centre, tinted by the enemy's health colour.
    engine::CompoundMesh mesh;
    engine::Vec3 modelSize;
    // The movement marker's offset from the enemy: one step towards the towers.
    engine::Vec3 step;
    // The body volume (met by the lanes' ray casts and the towers), centred on the model.
    engine::Vec3 bodySize;
    // The stopper volume ahead of the body, where it meets the tower.
    engine::Vec3 stopperCenter;
    engine::Vec3 stopperSize;
    engine::Vec3 labelOffset;
    float labelSize;
    EffectLook deathEffect;

    static EnemyLook Load(const ContentNode& enemy, const MeshesContent& meshes);
};

struct BomberLook {
    EnemyLook enemy;
    float explosionRadius;
    float wait;
    float waitShort;

    static BomberLook Load(const ContentNode& bomber, const MeshesContent& meshes);
};

struct TowerLook {
    // Drawn round the centre of the tower's model volume.
    engine::CompoundMesh mesh;
    engine::Vec3 modelSize;
    // Behind the power label, turned to the camera.
    engine::CompoundMesh plateMesh;
    engine::Vec3 brokenSize;
    engine::Color brokenColour;
    // The contact volume, from the tower's top, where released pieces land.
    engine::Vec3 triggerCenter;
    engine::Vec3 triggerSize;
    engine::Vec3 labelOffset;
    float labelSize;
    // Where arrows leave, from the tower's top.
    engine::Vec3 arrowStart;
    EffectLook destructionEffect;

    static TowerLook Load(const ContentNode& tower, const MeshesContent& meshes);
};

struct ArrowLook {
    // The hit volume.
    engine::Vec3 size;
    // Pointing along +z, the way it flies.
    engine::CompoundMesh mesh;
    int damage;

    static ArrowLook Load(const ContentNode& arrow, const MeshesContent& meshes);
};

struct WallLook {
    engine::Vec3 position;
    engine::Vec3 size;
    engine::Color colour;
    engine::Vec3 triggerSize;
    int hitEffects;
    EffectLook hitEffect;

    static WallLook Load(const ContentNode& wall);
};

struct CombatContent {
    // From a tower along its lane, towards the coming enemies.
    engine::Vec3 laneDirection;
    int enemyLayer;
    EnemyLook simple;
    BomberLook bomber;
    TowerLook tower;
    ArrowLook arrow;
    WallLook wall;

    // `combat` is the layout file's combat entry; its looks name shapes of `meshes`.
    static CombatContent Load(const ContentNode& combat, const MeshesContent& meshes);
};

}  // namespace game
