#pragma once
// The world runs one game: it owns every game object, the clocks, the routines, the scenes and
// the subsystems, and advances them one frame at a time (see docs/engine.md for the phases).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world_system.hpp"
#include "engine/routines/scheduler.hpp"
#include "engine/storage/world_prefs.hpp"
#include "engine/time/time.hpp"

namespace engine {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being ticked on this thread (or the latest one made on it): for game code that
    // reaches the engine statically, as singletons do. A world and its objects stay on the
    // thread that made them.
    static World* Current();
    // The current world's subsystem T, for static forwarders to per-world services. Stops the
    // program when this thread has no world.
    template <class T>
    static T& UseCurrent();

    // One frame with the given frame time in seconds (real time; game time is scaled).
    void Tick(double frameSeconds);

    Time& time() { return time_; }
    Random& random() { return random_; }
    Application& application() { return application_; }
    Screen& screen() { return screen_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    // The saved store this world's Prefs calls reach, and its autosave.
    WorldPrefs& prefs() { return prefs_; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tpl, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);

    // Removed at the end of this frame; alive (and found) until then.
    void Destroy(GameObject& object);
    void Destroy(GameObject* object) {
        if (object)
            Destroy(*object);
    }
    // Removed now, with its children.
    void DestroyImmediate(GameObject& object);
    // Removes one component now (OnDisable and OnDestroy first for a behaviour).
    void DestroyComponentImmediate(Component& component);
    // Moves the object's root to the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    template <class T>
    T* FindFirstObjectOfType(bool includeInactive = false) const;

    // The subsystem of type T, created on first use.
    template <class T>
    T& Use();
    template <class T>
    T* TryGet() const;

    // Objects created between these calls wait for EndConstruction before their Awake/OnEnable,
    // so builders can set authored values first. Nested scopes end with the outermost one.
    void BeginConstruction();
    void EndConstruction();

    std::size_t ObjectCount() const { return objects_.size(); }
    std::uint64_t NextSequence() { return ++sequence_; }

  private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;

    struct BehaviourEntry {
        int order;
        std::uint64_t sequence;
        ObjectId id;
        std::int64_t frame;  // frame count when it was added
    };
    struct RunEntry {
        int order;
        std::uint64_t sequence;
        ObjectId id;
    };
    static bool RunsBefore(const RunEntry& a, const RunEntry& b);

    void RegisterBehaviour(Behaviour& b);
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b);
    void PropagateActive(GameObject& go, bool parentActive);
    void ActivateTree(GameObject& go);
    void RemoveTree(GameObject& root);
    void ProcessDestroys();
    void MergePendingBehaviours();
    void MergeIntoBehaviours();
    void StartPass();
    void ForEachSystem(void (WorldSystem::*phase)());
    // A behaviour that has started and is enabled on an active object runs: it is in the run
    // lists of the hooks its type has. Called as soon as either changes.
    void SetRunning(const Behaviour& b, bool running);
    template <class Hook>
    void ForEachRunning(const std::vector<RunEntry>& list, Hook hook);
    void AttachRoot(GameObject& go, Scene& scene);
    void DetachRoot(GameObject& go);
    void SetSceneRecursive(GameObject& go, Scene* scene);

    WorldPrefs prefs_;  // first in, last out: teardown callbacks may still write prefs
    Time time_;
    Random random_;
    Application application_;
    Screen screen_;
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<WorldSystem>> systems_;  // creation order: the order they tick
    std::vector<WorldSystem*> systemsByType_;            // by detail::SystemTypeId
    SceneManager scenes_{*this};

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Every registered behaviour in run order (the start pass).
    std::vector<BehaviourEntry> behaviours_;
    // The running ones whose type has an Update or a LateUpdate, in the same order: a frame
    // looks only at these, not at every pooled and disabled behaviour.
    std::vector<RunEntry> updaters_;
    std::vector<RunEntry> lateUpdaters_;
    std::uint64_t runChanges_ = 0;  // counts changes to the two lists above
    std::vector<BehaviourEntry> pendingBehaviours_;
    std::vector<BehaviourEntry> starting_;      // the pending ones due now, sorted
    std::vector<BehaviourEntry> mergeScratch_;  // kept, so merging allocates nothing once grown
    bool behavioursNeedCompaction_ = false;
    // Some behaviour may be waiting for its Start: one was enabled, or made too late for the last
    // start pass. Otherwise every enabled behaviour has started and the pass has nothing to do.
    bool startPending_ = true;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> destroyScratch_;
    std::vector<GameObject*> constructed_;
    int constructionDepth_ = 0;
    std::uint64_t sequence_ = 0;
};

template <class T>
T* World::FindFirstObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    scenes_.ForEachScene([&](const Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            if (found)
                return;
            found = root->GetComponentInChildren<T>(includeInactive);
        }
    });
    return found;
}

namespace detail {
// A small number per system type, so finding a world's system is an index, not a search (game
// code asks for systems every frame). Shared by every world, so worlds on two threads may number
// their first systems at the same moment.
inline std::size_t NextSystemTypeId() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
[[noreturn]] void NoCurrentWorld(const char* service);
template <class T>
std::size_t SystemTypeId() {
    static const std::size_t id = NextSystemTypeId();
    return id;
}
}  // namespace detail

template <class T>
T& World::Use() {
    if (T* existing = TryGet<T>())
        return *existing;
    // Constructed first: a system may Use others in its constructor, which grows both lists.
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systems_.push_back(std::move(system));
    const std::size_t id = detail::SystemTypeId<T>();
    if (systemsByType_.size() <= id)
        systemsByType_.resize(id + 1, nullptr);
    systemsByType_[id] = &ref;
    return ref;
}

template <class T>
T& World::UseCurrent() {
    World* world = Current();
    if (!world)
        detail::NoCurrentWorld(typeid(T).name());
    return world->Use<T>();
}

template <class T>
T* World::TryGet() const {
    const std::size_t id = detail::SystemTypeId<T>();
    return id < systemsByType_.size() ? static_cast<T*>(systemsByType_[id]) : nullptr;
}

}  // namespace engine
