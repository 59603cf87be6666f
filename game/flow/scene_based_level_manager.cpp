/*
 * Plays each level by loading its scene on top of the running one. Both LoadLevel overloads unload
 * the previous scene, pick a catalogue entry and pass it to LoadScene, which keeps the pending
 * operation in the world's shared LevelSceneLoading. From there a routine raises the progress at
 * the end of each frame if someone listens, while the operation's completion looks up the Level,
 * listens for its outcome and announces it as loaded.
 */
#include "game/flow/scene_based_level_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/routines/waits.hpp"
#include "game/common/saturating.hpp"
#include "game/config/statistics.hpp"
#include "game/publishing/my_analytics_manager.hpp"

engine::OwnedEvent<SceneBasedLevelManager, float>&
SceneBasedLevelManager::OnSceneChangeProgressChanged() {
    return engine::World::UseCurrent<LevelSceneLoading>().progressChanged;
}
const std::shared_ptr<engine::AsyncOperation>&
SceneBasedLevelManager::AsyncOperationBasedOnCurrentLevelScene() {
    return engine::World::UseCurrent<LevelSceneLoading>().operation;
}
// Goes by the manager's own world, while the static accessors above take whichever world is
// current.
LevelSceneLoading& SceneBasedLevelManager::Loading() const {
    return world().Use<LevelSceneLoading>();
}

void SceneBasedLevelManager::Start() {
    // Counts just the scenes in the build, the same list that LoadLevel indexes.
    int count = static_cast<int>(Scenes().size());
    _randomLevelNumber.Init(count);
    Nimbrel::Scripts::MyAnalyticsManager::SetUniqueLevelsCount(count);
    Nimbrel::Scripts::MyAnalyticsManager::SetLevelsRandomizer(
        _levelRandomizerAfterAllLevelsCompleted);
}

void SceneBasedLevelManager::LoadLevel() {
    UnloadLevel(false);
    const auto& scenes = Scenes();
    ReadSavedCounters(static_cast<int>(scenes.size()));
    const SceneReference* chosen = nullptr;
    if (_scenesContainer->IsDebug()) {
        // A debug path that matches no scene in the build leaves nothing chosen, and LoadScene
        // then logs the error.
        for (const auto& s : scenes)
            if (s.ScenePath == _scenesContainer->DebugSceneLevel()) {
                chosen = &s;
                break;
            }
    } else if (!scenes.empty()) {
        // Not checked here: ReadSavedCounters, given the scene count, has to leave the index
        // within the list.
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
    // Copied because GetScenes refills its list on each call, so the pointer is good only until
    // the next one.
    _currentSceneReference = *scene;
    _hasCurrentScene = true;
    auto& operation = Loading().operation;
    operation = world().scenes().LoadSceneAsync(scene->BuildIndex, engine::LoadSceneMode::Additive);
    if (!operation)
        return;
    StartCoroutine(ProgressRoutine());
    _completionLink =
        operation->completed.Add<&SceneBasedLevelManager::InitializeLevelAfterSceneLoad>(this);
}

engine::Routine SceneBasedLevelManager::ProgressRoutine() {
    // The operation is held by shared ownership here, so a newer load cannot free it under us.
    std::shared_ptr<engine::AsyncOperation> op = Loading().operation;
    co_await engine::WaitForEndOfFrame{};
    for (;;) {
        // Raised before the check for the end, so the finished load's progress is reported too.
        if (auto& progressChanged = Loading().progressChanged; !progressChanged.Empty())
            progressChanged.Raise(op->progress());
        if (op->isDone())
            co_return;
        co_await engine::WaitForEndOfFrame{};
    }
}

void SceneBasedLevelManager::InitializeLevelAfterSceneLoad(engine::AsyncOperation&) {
    _completionLink.Disconnect();
    LevelLoaded();
}

void SceneBasedLevelManager::LevelLoaded() {
    Level* level = world().FindFirstObjectOfType<Level>();
    // Without a Level there is nothing to listen to, and the loaded notice is not sent.
    if (!level) {
        engine::Log::Error("Не найден компонент Level на подгружаемой сцене.");
        return;
    }
    _currentLevel = *level;
    // Connected before the notice, so an outcome raised by one of its listeners is still heard.
    _levelLinks.Add(
        level->OnLevelCompleted.Add<&SceneBasedLevelManager::CurrentLevel_OnLevelCompleted>(this));
    _levelLinks.Add(
        level->OnLevelLosing.Add<&SceneBasedLevelManager::CurrentLevel_OnLevelLosing>(this));
    NotifyOnLevelLoaded();
}

void SceneBasedLevelManager::UnloadLevel(bool) {
    if (!_hasCurrentScene)
        return;
    world().scenes().UnloadSceneAsync(_currentSceneReference.BuildIndex);
}

void SceneBasedLevelManager::IncreaseLevelNumber() {
    Statistics::SetPlayerLevel(game::SaturatingAdd(Statistics::PlayerLevel(), 1));
    AdvanceLevelIndex(static_cast<int>(Scenes().size()));
}
