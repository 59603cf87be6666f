/*
 * Makes sure the object carries the manager component of the authored kind and no component of the
 * other kind. Awake copies that kind into the world, then finds or adds the matching component,
 * points _current at it and removes the other. Current() is therefore null until Awake has run.
 */
#include "game/flow/level_manager_controller.hpp"

#include "engine/core/world.hpp"
#include "game/flow/prefab_based_level_manager.hpp"
#include "game/flow/scene_based_level_manager.hpp"

PrefabBasedLevelManager* LevelManagerController::GetPrefabBasedLevelManager() const {
    return _prefabBasedLevelManager.Get();
}
SceneBasedLevelManager* LevelManagerController::GetSceneBasedLevelManager() const {
    return _sceneBasedLevelManager.Get();
}
LevelManagerBase* LevelManagerController::Current() const {
    return _current.Get();
}

LevelManagerBaseType LevelManagerController::BaseType() {
    return engine::World::UseCurrent<LevelManagerKind>().baseType;
}
LevelManagerBaseType LevelManagerController::Kind() const {
    return world().Use<LevelManagerKind>().baseType;
}

void LevelManagerController::Awake() {
    // Written first, because CheckComponents reads the kind back from the world through Kind().
    world().Use<LevelManagerKind>().baseType = _links.baseType;
    CheckComponents();
}

void LevelManagerController::CheckComponents() {
    auto* scenes = gameObject().GetComponent<SceneBasedLevelManager>();
    auto* prefabs = gameObject().GetComponent<PrefabBasedLevelManager>();
    if (Kind() == LevelManagerBaseType::Scenes) {
        // A component already on the object is kept, so one that was set up in advance isn't
        // replaced by a new one.
        if (!scenes)
            scenes = &gameObject().AddComponent<SceneBasedLevelManager>();
        _current = scenes;
        _sceneBasedLevelManager = scenes;
        if (prefabs)
            world().DestroyComponentImmediate(*prefabs);
        _prefabBasedLevelManager.Reset();
    } else {
        if (!prefabs)
            prefabs = &gameObject().AddComponent<PrefabBasedLevelManager>();
        _current = prefabs;
        _prefabBasedLevelManager = prefabs;
        if (scenes)
            world().DestroyComponentImmediate(*scenes);
        _sceneBasedLevelManager.Reset();
    }
}

// Looks up only the typed reference for the active kind, and only if it is empty; _current is left
// as Awake set it.
void LevelManagerController::Initialize() {
    if (Kind() == LevelManagerBaseType::Scenes && !_sceneBasedLevelManager)
        _sceneBasedLevelManager = gameObject().GetComponent<SceneBasedLevelManager>();
    if (Kind() == LevelManagerBaseType::Prefabs && !_prefabBasedLevelManager)
        _prefabBasedLevelManager = gameObject().GetComponent<PrefabBasedLevelManager>();
}
