#pragma once
// Loads each level as a scene on top of the game scene, additively and asynchronously; it only
// reports and counts levels: a level scene must set itself up.
#include <memory>

#include "engine/core/scene.hpp"
#include "engine/events/connection_list.hpp"
#include "game/flow/level_manager_base.hpp"
#include "game/flow/scenes_container.hpp"

class SceneBasedLevelManager : public LevelManagerBase {
  public:
    ScenesContainer* _scenesContainer = nullptr;

    static inline engine::Event<float> OnSceneChangeProgressChanged;
    static inline std::shared_ptr<engine::AsyncOperation> AsyncOperationBasedOnCurrentLevelScene;

    const std::vector<SceneReference>& Scenes() const { return _scenesContainer->GetScenes(); }

    void Start() override;
    void LoadLevel() override;
    void LoadLevel(int id) override;
    void UnloadLevel(bool editor) override;

  protected:
    void IncreaseLevelNumber() override;

  private:
    void LoadScene(const SceneReference* scene);
    engine::Routine ProgressRoutine();
    void InitializeLevelAfterSceneLoad(engine::AsyncOperation& operation);
    void LevelLoaded();

    bool _hasCurrentScene = false;
    SceneReference _currentSceneReference;
    engine::ScopedConnection _completionLink;
};
