#pragma once
// Scenes: authored object trees listed by build index, loaded single or additively, at once
// or over several frames with progress.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.hpp"

namespace engine {

class GameObject;
class World;

struct SceneDefinition {
    std::string name;
    std::function<void(World&)> build;  // creates the scene's objects
};

enum class LoadSceneMode { Single, Additive };

class Scene {
  public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return isLoaded_; }
    const std::vector<GameObject*>& rootObjects() const { return roots_; }

  private:
    friend class SceneManager;
    friend class World;
    friend class Transform;
    std::string name_;
    int buildIndex_ = -1;
    bool isLoaded_ = true;
    std::vector<GameObject*> roots_;
};

// Progress of an asynchronous load or unload; progress rises each frame until isDone.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    Event<AsyncOperation&> completed;

  private:
    friend class SceneManager;
    enum class Kind { Load, Unload } kind_ = Kind::Load;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    Scene* target_ = nullptr;  // for unloads
    int framesElapsed_ = 0;
    float progress_ = 0;
    bool isDone_ = false;
};

class SceneManager {
  public:
    explicit SceneManager(World& world);

    // Asynchronous operations take this many frames before they complete.
    static constexpr int kAsyncFrames = 3;

    // Build order = build index.
    void AddScene(SceneDefinition definition);
    int sceneCountInBuildSettings() const { return static_cast<int>(definitions_.size()); }

    // Builds the scene now. Single unloads the other scenes: their objects are removed at the end
    // of this frame, like a Destroy, so the caller may belong to one of them.
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the survivors' scene is not counted).
    int sceneCount() const;
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    // Where objects marked to survive scene loads live.
    Scene& SurvivorScene();

    // Phase of the frame in which asynchronous operations progress.
    void AdvanceAsync();
    // Drops the bookkeeping of unloaded scenes whose objects are all gone.
    void ReleaseUnloaded();
    // Every scene holding objects, survivors last (for searches).
    template <class F>
    void ForEachScene(F&& f) const {
        for (const auto& s : scenes_)
            if (s.get() != survivor_)
                f(*s);
        if (survivor_)
            f(*survivor_);
    }

    // The scene new root objects go to: the one being built, else the active one.
    Scene& SceneForNewObjects();

  private:
    Scene* Build(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene, bool immediately);

    World& world_;
    std::vector<SceneDefinition> definitions_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    Scene* survivor_ = nullptr;
};

}  // namespace engine
