#pragma once
// Keeps exactly one level manager of the authored kind on its object.
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

class LevelManagerBase;
class PrefabBasedLevelManager;
class SceneBasedLevelManager;

enum class LevelManagerBaseType : int { Prefabs = 0, Scenes = 1 };

class LevelManagerController : public engine::Behaviour {
  public:
    LevelManagerBaseType _baseType = LevelManagerBaseType::Prefabs;
    engine::Ref<PrefabBasedLevelManager> _prefabBasedLevelManager;
    engine::Ref<SceneBasedLevelManager> _sceneBasedLevelManager;

    static inline LevelManagerBaseType BaseType = LevelManagerBaseType::Prefabs;

    PrefabBasedLevelManager* GetPrefabBasedLevelManager() const;
    SceneBasedLevelManager* GetSceneBasedLevelManager() const;
    LevelManagerBase* Current() const;

    void Awake() override;
    void Initialize();

  private:
    void CheckComponents();
    engine::Ref<LevelManagerBase> _current;
};
