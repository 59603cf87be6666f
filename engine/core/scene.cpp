/*
 * Keeps a world's scenes and fills each one by running its definition's build function between the
 * world's BeginConstruction and EndConstruction. Immediate and asynchronous loads share Build, and
 * both kinds of unload share Unload, which marks the scene and hands its roots to the world for
 * removal. A scene's record stays in `scenes_` after unloading until its objects are gone, so
 * lookups must test `isLoaded_` and skip the survivors' scene. Once per frame AdvanceAsync has to
 * run for pending operations to move, and ReleaseUnloaded after the deferred destroys.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
    // Like an empty editor scene: objects made before any load have somewhere to live.
    auto untitled = std::make_unique<Scene>();
    untitled->name_ = "Untitled";
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

void SceneManager::AddScene(SceneDefinition definition) {
    definitions_.push_back(std::move(definition));
}

Scene& SceneManager::SceneForNewObjects() {
    // During an additive load another scene is still the active one, so the scene being built has
    // to be asked for first.
    if (building_)
        return *building_;
    if (active_ && active_->isLoaded_)
        return *active_;
    // The survivors' scene is passed over here, or an ordinary new object would outlive later
    // scene loads.
    for (auto& s : scenes_)
        if (s->isLoaded_ && s.get() != survivor_)
            return *s;
    // Everything was unloaded: start a fresh empty scene rather than lose the object.
    auto untitled = std::make_unique<Scene>();
    untitled->name_ = "Untitled";
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    return *active_;
}

Scene& SceneManager::SurvivorScene() {
    if (!survivor_) {
        auto s = std::make_unique<Scene>();
        s->name_ = "DontDestroyOnLoad";
        survivor_ = s.get();
        scenes_.push_back(std::move(s));
    }
    return *survivor_;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded_)
        active_ = scene;
}

int SceneManager::sceneCount() const {
    int n = 0;
    for (const auto& s : scenes_)
        if (s->isLoaded_ && s.get() != survivor_)
            ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) const {
    int n = 0;
    for (const auto& s : scenes_) {
        if (!s->isLoaded_ || s.get() == survivor_)
            continue;
        // Only loaded scenes advance the count: with an unloaded scene in slot 0 and loaded ones
        // in slots 1 and 2, index 1 gives slot 2. A negative or too large index matches nothing
        // and ends in nullptr.
        if (n++ == index)
            return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s->isLoaded_ && s->buildIndex_ == buildIndex && s.get() != survivor_)
            return s.get();
    return nullptr;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    return Build(buildIndex, mode);
}

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    // Runs before the new scene joins the list, so the new one is not unloaded too. Unload only
    // queues destroys here and runs no callbacks, so the list cannot change under the loop.
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_)
            if (s->isLoaded_ && s.get() != survivor_)
                Unload(*s, false);
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = definitions_[static_cast<std::size_t>(buildIndex)].name;
    scene->buildIndex_ = buildIndex;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || !active_ || !active_->isLoaded_)
        active_ = raw;

    // A build function may itself load a scene. Remembering the outer one lets the rest of its
    // objects land in the right place afterwards.
    Scene* outer = building_;
    building_ = raw;
    world_.BeginConstruction();
    const auto& build = definitions_[static_cast<std::size_t>(buildIndex)].build;
    if (build)
        build(world_);
    building_ = outer;
    // At the outermost level this runs the Awake calls. `building_` is already restored by then,
    // so root objects made in an Awake follow the active scene.
    world_.EndConstruction();
    return raw;
}

void SceneManager::Unload(Scene& scene, bool immediately) {
    scene.isLoaded_ = false;
    // Works on a copy because removing a root also erases it from `scene.roots_`.
    std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* root : roots) {
        if (immediately) {
            world_.DestroyImmediate(*root);
        } else {
            world_.Destroy(*root);
        }
    }
    if (active_ == &scene)
        active_ = nullptr;
    if (!active_) {
        for (auto& s : scenes_)
            if (s->isLoaded_ && s.get() != survivor_) {
                active_ = s.get();
                break;
            }
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Load;
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->isLoaded_ || scene == survivor_) {
        Log::Warning("Unloading a scene that is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Unload;
    op->target_ = scene;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

void SceneManager::AdvanceAsync() {
    if (pending_.empty())
        return;
    // Operations complete one after another, in request order.
    auto op = pending_.front();
    // Only the front operation ages. With three frames its progress reads 0.3, then 0.6, and the
    // third call completes it; a second one requested at the same time completes on the sixth
    // call.
    ++op->framesElapsed_;
    if (op->framesElapsed_ < kAsyncFrames) {
        op->progress_ = 0.9f * static_cast<float>(op->framesElapsed_) / kAsyncFrames;
        return;
    }
    // Taken off the list before any work, so operations requested by a build function or a
    // `completed` handler queue up for later frames. The local `op` keeps this one alive.
    pending_.erase(pending_.begin());
    if (op->kind_ == AsyncOperation::Kind::Load) {
        Build(op->buildIndex_, op->mode_);
    } else {
        // The scene may have gone meanwhile (a single load unloads everything).
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const auto& s) { return s.get() == op->target_; });
        if (it != scenes_.end() && (*it)->isLoaded_)
            Unload(**it, true);
    }
    op->progress_ = 1;
    op->isDone_ = true;
    op->completed.Raise(*op);
}

void SceneManager::ReleaseUnloaded() {
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
        // Objects queued for destruction still sit in `roots_` and point at their scene, so the
        // record must stay until that list is empty.
        return !s->isLoaded_ && s->roots_.empty() && s.get() != active_ && s.get() != building_;
    });
}

}  // namespace engine
