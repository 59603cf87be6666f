#pragma once
// Keeps exactly one level manager of the authored kind on its object.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"

class LevelManagerBase;
class PrefabBasedLevelManager;
class SceneBasedLevelManager;

enum class LevelManagerBaseType : int { Prefabs = 0, Scenes = 1 };

// The world's copy of the authored manager kind, for code without a controller at hand.
class LevelManagerKind : public engine::WorldSystem {
  public:
    explicit LevelManagerKind(engine::World& world) : WorldSystem(world) {}
    LevelManagerBaseType baseType = LevelManagerBaseType::Prefabs;
};

class LevelManagerController : public engine::Behaviour {
  public:
    struct Links {
        LevelManagerBaseType baseType = LevelManagerBaseType::Prefabs;  // optional
    };
    void Link(const Links& links) { _links = links; }

    engine::Ref<PrefabBasedLevelManager> _prefabBasedLevelManager;
    engine::Ref<SceneBasedLevelManager> _sceneBasedLevelManager;

    // The current world's manager kind: written from the authored kind when a controller wakes.
    static LevelManagerBaseType BaseType();

    PrefabBasedLevelManager* GetPrefabBasedLevelManager() const;
    SceneBasedLevelManager* GetSceneBasedLevelManager() const;
    LevelManagerBase* Current() const;

    void Awake() override;
    void Initialize();

  private:
    LevelManagerBaseType Kind() const;

    Links _links;
    void CheckComponents();
    engine::Ref<LevelManagerBase> _current;
};
