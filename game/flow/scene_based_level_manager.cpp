#include "game/flow/scene_based_level_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"
#include "game/flow/statistics.hpp"
#include "game/publishing/my_analytics_manager.hpp"

engine::Event<float>& SceneBasedLevelManager::OnSceneChangeProgressChanged() {
    return engine::World::UseCurrent<LevelSceneLoading>().progressChanged;
}
const std::shared_ptr<engine::AsyncOperation>&
SceneBasedLevelManager::AsyncOperationBasedOnCurrentLevelScene() {
    return engine::World::UseCurrent<LevelSceneLoading>().operation;
}
LevelSceneLoading& SceneBasedLevelManager::Loading() const {
    return world().Use<LevelSceneLoading>();
}

void SceneBasedLevelManager::Start() {
    int count = static_cast<int>(Scenes().size());
    _randomLevelNumber.Init(count);
    Nimbrel::Scripts::MyAnalyticsManager::SetTotalUniqueLevels(count);
    Nimbrel::Scripts::MyAnalyticsManager::SetLevelRandomizer(
        _levelRandomizerAfterAllLevelsCompleted);
}

void SceneBasedLevelManager::LoadLevel() {
    UnloadLevel(false);
    _currentLevelIndex = Statistics::CurrentLevelIndex();
    const auto& scenes = Scenes();
    const SceneReference* chosen = nullptr;
    if (_scenesContainer->IsDebug()) {
        for (const auto& s : scenes)
            if (s.ScenePath == _scenesContainer->DebugSceneLevel()) {
                chosen = &s;
                break;
            }
    } else if (_currentLevelIndex >= 0 && _currentLevelIndex < static_cast<int>(scenes.size())) {
        chosen = &scenes[static_cast<size_t>(_currentLevelIndex)];
    }
    LoadScene(chosen);
}

void SceneBasedLevelManager::LoadLevel(int id) {
    UnloadLevel(false);
    const auto& scenes = Scenes();
    LoadScene(id >= 0 && id < static_cast<int>(scenes.size()) ? &scenes[static_cast<size_t>(id)]
                                                              : nullptr);
}

void SceneBasedLevelManager::LoadScene(const SceneReference* scene) {
    if (!scene) {
        // Reading past the list would be undefined; refuse loudly instead.
        engine::Log::Error("No level scene for catalogue index " +
                           std::to_string(_currentLevelIndex));
        return;
    }
    _currentSceneReference = *scene;
    _hasCurrentScene = true;
    auto& operation = Loading().operation;
    operation = world().scenes().LoadSceneAsync(scene->BuildIndex, engine::LoadSceneMode::Additive);
    if (!operation)
        return;
    StartCoroutine(ProgressRoutine());
    _completionToken = operation->completed.Subscribe(
        [this](engine::AsyncOperation& op) { InitializeLevelAfterSceneLoad(op); });
}

engine::Routine SceneBasedLevelManager::ProgressRoutine() {
    // The operation is held by shared ownership here, so a newer load cannot free it under us.
    std::shared_ptr<engine::AsyncOperation> op = Loading().operation;
    co_await engine::WaitForEndOfFrame{};
    for (;;) {
        if (auto& progressChanged = Loading().progressChanged; !progressChanged.Empty())
            progressChanged.Raise(op->progress());
        if (op->isDone())
            co_return;
        co_await engine::WaitForEndOfFrame{};
    }
}

void SceneBasedLevelManager::InitializeLevelAfterSceneLoad(engine::AsyncOperation& operation) {
    operation.completed.Unsubscribe(_completionToken);
    LevelLoaded();
}

void SceneBasedLevelManager::LevelLoaded() {
    Level* level = world().FindFirstObjectOfType<Level>();
    if (!level) {
        engine::Log::Error("Не найден компонент Level на подгружаемой сцене.");
        return;
    }
    _currentLevel = *level;
    level->OnLevelCompleted.Add<&SceneBasedLevelManager::CurrentLevel_OnLevelCompleted>(this);
    level->OnLevelLosing.Add<&SceneBasedLevelManager::CurrentLevel_OnLevelLosing>(this);
    NotifyOnLevelLoaded();
}

void SceneBasedLevelManager::UnloadLevel(bool) {
    if (!_hasCurrentScene)
        return;
    world().scenes().UnloadSceneAsync(_currentSceneReference.BuildIndex);
}

void SceneBasedLevelManager::Unsubscribe(Level& level) {
    level.OnLevelCompleted.Remove<&SceneBasedLevelManager::CurrentLevel_OnLevelCompleted>(this);
    level.OnLevelLosing.Remove<&SceneBasedLevelManager::CurrentLevel_OnLevelLosing>(this);
}

void SceneBasedLevelManager::CurrentLevel_OnLevelCompleted() {
    Unsubscribe(*_currentLevel);
    IncreaseLevelNumber();
    NotifyOnLevelCompleted();
}

void SceneBasedLevelManager::CurrentLevel_OnLevelLosing() {
    Unsubscribe(*_currentLevel);
    NotifyOnLevelNotPassed();
}

void SceneBasedLevelManager::IncreaseLevelNumber() {
    Statistics::SetPlayerLevel(Statistics::PlayerLevel() + 1);
    AdvanceLevelIndex(static_cast<int>(Scenes().size()));
}
