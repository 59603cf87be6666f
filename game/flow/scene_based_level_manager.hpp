#pragma once
// Loads each level as a scene on top of the game scene, additively and asynchronously; it only
// reports and counts levels: a level scene must set itself up.
#include <memory>

#include "engine/core/scene.hpp"
#include "engine/core/world_system.hpp"
#include "engine/events/connection_list.hpp"
#include "engine/events/owned_event.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/scenes_container.hpp"

class SceneBasedLevelManager;

// The world's level-scene loading, shared by every scene-based manager in it (which raises its
// progress).
class LevelSceneLoading : public engine::WorldSystem {
  public:
    explicit LevelSceneLoading(engine::World& world) : WorldSystem(world) {}

    engine::OwnedEvent<SceneBasedLevelManager, float> progressChanged;  // load progress, 0..1
    std::shared_ptr<engine::AsyncOperation> operation;  // the pending level-scene load
};

class SceneBasedLevelManager : public LevelManagerBase {
  public:
    ScenesContainer* _scenesContainer = nullptr;

    // The current world's LevelSceneLoading, as the game reaches it.
    static engine::OwnedEvent<SceneBasedLevelManager, float>& OnSceneChangeProgressChanged();
    static const std::shared_ptr<engine::AsyncOperation>& AsyncOperationBasedOnCurrentLevelScene();

    const std::vector<SceneReference>& Scenes() const { return _scenesContainer->GetScenes(); }

    void Start() override;
    void LoadLevel() override;
    void LoadLevel(int id) override;
    void UnloadLevel(bool editor) override;

  protected:
    void IncreaseLevelNumber() override;

  private:
    LevelSceneLoading& Loading() const;
    void LoadScene(const SceneReference* scene);
    engine::Routine ProgressRoutine();
    void InitializeLevelAfterSceneLoad(engine::AsyncOperation& operation);
    void LevelLoaded();

    bool _hasCurrentScene = false;
    SceneReference _currentSceneReference;
    engine::ScopedConnection _completionLink;
};
