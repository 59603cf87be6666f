/*
 * Owns a world's objects and runs their lifecycle callbacks and the fixed phases of each frame. A
 * new behaviour waits in a pending list, moves to the sorted list of all behaviours in a start
 * pass, and joins the update lists once started and enabled. Callbacks may create, disable or
 * remove objects at nearly every step, so lists that outlast a callback hold ids resolved again
 * through ObjectDB, and flags are set before the callback they guard. Removed objects leave stale
 * ids behind, which ProcessDestroys clears out late in the frame.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace engine {
namespace {
// One per thread: the world constructed or ticked last on this thread is the current one.
thread_local World* t_current = nullptr;

// The run order: lower execution order first, with ties settled by sequence. So (0, 7) comes
// before (0, 9), and both before (1, 2). The sorted lists below depend on it.
bool Before(int orderA, std::uint64_t seqA, int orderB, std::uint64_t seqB) {
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}
}  // namespace

namespace detail {
void NoCurrentWorld(const char* service) {
    std::fprintf(stderr, "fatal: %s used on a thread without a world\n", service);
    std::abort();
}
}  // namespace detail

World::World() {
    t_current = this;
}

World::~World() {
    // Behaviours' OnDisable/OnDestroy may still use subsystems and routines: remove objects first.
    while (!objects_.empty())
        RemoveTree(objects_.back()->transform().root().gameObject());
    routines_.StopAll();
    systemsByType_.clear();
    systems_.clear();
    if (t_current == this)
        t_current = nullptr;
}

World* World::Current() {
    return t_current;
}

void World::Tick(double frameSeconds) {
    t_current = this;
    time_.Advance(frameSeconds);                                  // 1. clocks
    ForEachSystem(&WorldSystem::OnInput);                         // 2. input
    StartPass();                                                  // 3. start pass
    ForEachSystem(&WorldSystem::OnPhysics);                       // 4. physics and triggers
    ForEachRunning(updaters_, [](Behaviour& b) { b.Update(); });  // 5. update
    scenes_.AdvanceAsync();  // 6. scene operations, then routines
    routines_.ResumeDue();
    ForEachSystem(&WorldSystem::OnTweens);                                // 7. tweens
    ForEachRunning(lateUpdaters_, [](Behaviour& b) { b.LateUpdate(); });  // 8. late update
    ProcessDestroys();                                                    // 9. deferred destroys
    ForEachSystem(&WorldSystem::OnRender);                                // 10. render list
    routines_.ResumeEndOfFrame();                                         // 11. end of frame
    prefs_.EndOfFrame(time_.RealtimeExact(), application_.QuitRequested());
}

void World::ForEachSystem(void (WorldSystem::*phase)()) {
    // By index: a phase may create a system (Use<T>), which grows the list.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        (systems_[i].get()->*phase)();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& go = *owned;
    // The object remembers its slot so that RemoveTree can take it out without a search.
    go.storageIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // Under construction, Awake and OnEnable are held back; EndConstruction finds the object
    // through this list.
    if (constructionDepth_ > 0) {
        go.constructing_ = true;
        constructed_.push_back(&go);
    }
    if (parent) {
        // Linked directly, not with SetParent: a new object has no old place to leave, and its
        // local values stay relative to the parent.
        go.transform_.parent_ = parent;
        go.transform_.Touch();
        parent->children_.push_back(&go.transform_);
        go.scene_ = parent->gameObject().scene();
        go.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        AttachRoot(go, scenes_.SceneForNewObjects());
    }
    return go;
}

GameObject& World::Instantiate(const Template& tpl, Transform* parent) {
    BeginConstruction();
    GameObject& root = CreateObject(tpl.name, parent);
    if (tpl.build)
        tpl.build(root);
    EndConstruction();
    return root;
}

GameObject& World::Instantiate(const Template& tpl, Vec3 position, Quat rotation,
                               Transform* parent) {
    BeginConstruction();
    GameObject& root = CreateObject(tpl.name, parent);
    if (tpl.build)
        tpl.build(root);
    // Set after the build function so it overrides a pose authored there, and before
    // EndConstruction so that Awake already sees it. Both values are in world space, even under a
    // parent.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndConstruction();
    return root;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    // Constructions nest: an Instantiate inside a scene's build function only brings the depth
    // from 2 to 1, and its objects wait for the scene to finish.
    if (--constructionDepth_ > 0)
        return;
    std::vector<GameObject*> built;
    // Emptied before any Awake runs, so an Awake that instantiates something collects its own
    // batch.
    built.swap(constructed_);
    std::vector<ObjectId> roots;
    for (GameObject* go : built)
        go->constructing_ = false;
    for (GameObject* go : built) {
        // Only the tops of the new trees are kept, as ActivateTree reaches the rest. If A is built
        // under an existing object and B under A, only A is listed.
        Transform* p = go->transform().parent();
        bool parentBuiltToo =
            p && std::find(built.begin(), built.end(), &p->gameObject()) != built.end();
        if (!parentBuiltToo)
            roots.push_back(go->Id());
    }
    // Parents first; an Awake may remove or deactivate what follows, so re-check each root.
    for (ObjectId id : roots)
        if (auto* go = static_cast<GameObject*>(ObjectDB::Resolve(id)))
            ActivateTree(*go);
}

void World::ActivateTree(GameObject& go) {
    if (!go.activeInHierarchy_ || go.removing_)
        return;
    ObjectId self = go.Id();
    // Indexed, because an Awake may add components and grow the list.
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        if (auto* b = ComponentCast<Behaviour>(go.components_[i].get()))
            Activate(*b);
        // The id has to be tested first: if the callback removed the object, `go` may no longer be
        // read.
        if (ObjectDB::Resolve(self) == nullptr || !go.activeInHierarchy_)
            return;
    }
    for (std::size_t i = 0; i < go.transform_.children_.size(); ++i)
        ActivateTree(go.transform_.children_[i]->gameObject());
}

void World::RegisterBehaviour(Behaviour& b) {
    // The frame number lets MergePendingBehaviours hold back behaviours made during the current
    // frame.
    pendingBehaviours_.push_back({b.executionOrder_, b.sequence_, b.Id(), time_.frameCount()});
}

void World::Activate(Behaviour& b) {
    GameObject& go = b.gameObject();
    ObjectId id = b.Id();
    if (!b.awoken_) {
        // Set before the call, so being activated again from within Awake does not run Awake
        // twice.
        b.awoken_ = true;
        b.Awake();
        if (ObjectDB::Resolve(id) == nullptr)
            return;
    }
    // Checked after Awake, which may have disabled the behaviour or deactivated its object.
    // `enableCalled_` pairs each OnEnable with one OnDisable.
    if (b.enabled_ && !b.enableCalled_ && go.activeInHierarchy_ && !go.removing_) {
        b.enableCalled_ = true;
        // Arms the next start pass. Until `started_` is set, SetRunning leaves the update lists
        // alone.
        startPending_ = startPending_ || !b.started_;
        SetRunning(b, true);
        b.OnEnable();
    }
}

void World::Deactivate(Behaviour& b) {
    if (b.enableCalled_) {
        b.enableCalled_ = false;
        SetRunning(b, false);
        b.OnDisable();
    }
    // Runs even if OnEnable was never called, and after OnDisable, so routines started in that
    // callback are stopped too.
    routines_.StopAllOwnedBy(b.Id());
}

void World::PropagateActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    // Children depend on this object only through this value, so if it is unchanged the whole
    // subtree can be skipped.
    if (now == go.activeInHierarchy_)
        return;
    go.activeInHierarchy_ = now;
    // Under construction or removal only the flags change; EndConstruction and RemoveTree make the
    // callbacks themselves.
    if (!go.constructing_ && !go.removing_) {
        for (std::size_t i = 0; i < go.components_.size(); ++i) {
            auto* b = ComponentCast<Behaviour>(go.components_[i].get());
            if (!b)
                continue;
            if (now) {
                Activate(*b);
            } else {
                Deactivate(*b);
            }
        }
    }
    for (std::size_t i = 0; i < go.transform_.children_.size(); ++i)
        PropagateActive(go.transform_.children_[i]->gameObject(), go.activeInHierarchy_);
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_ || object.removing_)
        return;
    object.destroyPending_ = true;
    // Queued by id because DestroyImmediate may remove the object before the queue is processed;
    // the id then resolves to nothing.
    destroyQueue_.push_back(object.Id());
}

void World::DestroyImmediate(GameObject& object) {
    if (object.removing_)
        return;
    RemoveTree(object);
}

void World::RemoveTree(GameObject& root) {
    std::vector<GameObject*> tree;
    tree.push_back(&root);
    // The list grows while it is walked, which flattens the tree with parents ahead of their
    // children.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Transform* c : tree[i]->transform_.children_)
            tree.push_back(&c->gameObject());
    // The whole tree is marked before the first callback, so a destroy requested from inside one
    // returns at once and Activate enables nothing in it.
    for (GameObject* go : tree)
        go->removing_ = true;

    // OnDisable (and routine stops) for all, then OnDestroy for all, then free: callbacks never
    // see a half-freed tree.
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (auto* b = ComponentCast<Behaviour>(c.get()))
                Deactivate(*b);
    for (GameObject* go : tree)
        for (auto& c : go->components_)
            if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->awoken_)
                b->OnDestroy();

    // Only the top needs unlinking from the outside; the links below it go with the tree.
    if (root.transform_.parent_) {
        root.transform_.Detach();
    } else {
        DetachRoot(root);
    }
    for (GameObject* go : tree) {
        go->transform_.children_.clear();
        std::size_t index = go->storageIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        // The last object fills the gap, so removal takes constant time: taking B out of A, B, C,
        // D leaves A, D, C, and D's stored index must become 1.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
        owned.reset();
    }
    behavioursNeedCompaction_ = true;
}

void World::DestroyComponentImmediate(Component& component) {
    GameObject& go = component.gameObject();
    if (auto* b = ComponentCast<Behaviour>(&component)) {
        ObjectId id = b->Id();
        Deactivate(*b);
        // OnDisable may have removed the whole object, so the id is resolved before `b` is touched
        // again.
        if (ObjectDB::Resolve(id) && b->awoken_)
            b->OnDestroy();
        if (!ObjectDB::Resolve(id))
            return;  // its object went meanwhile
    }
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& c) {
        return c.get() == &component;
    });
    if (it != list.end())
        list.erase(it);
    behavioursNeedCompaction_ = true;
}

void World::ProcessDestroys() {
    // OnDestroy handlers may destroy more; those go in this same phase.
    while (!destroyQueue_.empty()) {
        // Swapping lets handlers add to `destroyQueue_` while this batch is walked, and both
        // vectors keep their memory for later frames.
        destroyScratch_.swap(destroyQueue_);
        for (ObjectId id : destroyScratch_)
            if (auto* go = static_cast<GameObject*>(ObjectDB::Resolve(id)); go && !go->removing_)
                RemoveTree(*go);
        destroyScratch_.clear();
    }
    if (behavioursNeedCompaction_) {
        auto gone = [](const BehaviourEntry& e) { return ObjectDB::Resolve(e.id) == nullptr; };
        std::erase_if(behaviours_, gone);
        std::erase_if(pendingBehaviours_, gone);
        behavioursNeedCompaction_ = false;
    }
    // Has to follow the removals, which empty the root lists of unloaded scenes.
    scenes_.ReleaseUnloaded();
}

void World::MergePendingBehaviours() {
    if (pendingBehaviours_.empty())
        return;
    // Only behaviours made before this frame began: one made in this frame's input phase (a
    // click handler) starts next frame, like any other. Both parts keep their order.
    starting_.clear();
    std::size_t waiting = 0;
    for (const BehaviourEntry& e : pendingBehaviours_) {
        // In frame 10 an entry stamped 9 starts now, while one stamped 10 is moved to the front of
        // the same vector and waits.
        if (e.frame < time_.frameCount())
            starting_.push_back(e);
        else
            pendingBehaviours_[waiting++] = e;
    }
    pendingBehaviours_.resize(waiting);
    if (starting_.empty())
        return;
    // Pending entries are in creation order, but the merge needs them in run order.
    std::sort(starting_.begin(), starting_.end(),
              [](const BehaviourEntry& a, const BehaviourEntry& b) {
                  return Before(a.order, a.sequence, b.order, b.sequence);
              });
    MergeIntoBehaviours();
    // Room for every behaviour to run, so enabling one in a frame never grows a run list.
    updaters_.reserve(behaviours_.size());
    lateUpdaters_.reserve(behaviours_.size());
}

// Merges the starting entries into the list of all behaviours, in run order.
void World::MergeIntoBehaviours() {
    // Both inputs are sorted, so one pass is enough: (0, 1), (5, 2) merged with (0, 3) gives (0,
    // 1), (0, 3), (5, 2).
    mergeScratch_.clear();
    auto kept = behaviours_.begin();
    for (const BehaviourEntry& e : starting_) {
        for (;
             kept != behaviours_.end() && Before(kept->order, kept->sequence, e.order, e.sequence);
             ++kept)
            mergeScratch_.push_back(*kept);
        mergeScratch_.push_back(e);
    }
    mergeScratch_.insert(mergeScratch_.end(), kept, behaviours_.end());
    behaviours_.swap(mergeScratch_);
}

bool World::RunsBefore(const RunEntry& a, const RunEntry& b) {
    return Before(a.order, a.sequence, b.order, b.sequence);
}

void World::SetRunning(const Behaviour& b, bool running) {
    // Behaviours that have not started are kept out; StartPass adds them when their turn comes.
    if (!b.started_)
        return;
    // Tells a running ForEachRunning that its position may be out of date. It rises even when no
    // list changes, which costs only an extra search.
    ++runChanges_;
    const RunEntry entry{b.executionOrder_, b.sequence_, b.Id()};
    auto update = [&](std::vector<RunEntry>& list) {
        auto at = std::lower_bound(list.begin(), list.end(), entry, RunsBefore);
        // The search gives the first entry that does not run before this one, so a matching
        // sequence there means it is already listed.
        const bool listed = at != list.end() && at->sequence == entry.sequence;
        if (running && !listed)
            list.insert(at, entry);
        else if (!running && listed)
            list.erase(at);
    };
    if (b.hooks_ & Behaviour::kUpdateHook)
        update(updaters_);
    if (b.hooks_ & Behaviour::kLateUpdateHook)
        update(lateUpdaters_);
}

void World::StartPass() {
    if (!startPending_)
        return;
    MergePendingBehaviours();
    // Entries still waiting keep the pass armed for the next frame.
    startPending_ = !pendingBehaviours_.empty();
    // Behaviours made during this pass wait in pendingBehaviours_ for the next frame.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        auto* b = static_cast<Behaviour*>(ObjectDB::Resolve(behaviours_[i].id));
        if (b && b->enableCalled_ && !b->started_) {
            // Must be set before SetRunning, which ignores unstarted behaviours. Listing it before
            // Start lets a Start that disables its own behaviour take it out again.
            b->started_ = true;
            SetRunning(*b, true);
            b->Start();
        }
    }
}

template <class Hook>
void World::ForEachRunning(const std::vector<RunEntry>& list, Hook hook) {
    // A hook may enable or disable behaviours, which joins them to or takes them from the list
    // at once. After such a call the walk goes on from the first one after the one just called:
    // every behaviour further on that runs when its turn comes is called, and none twice.
    for (std::size_t i = 0; i < list.size();) {
        // Copied because the hook may shift or erase the element.
        const RunEntry entry = list[i];
        const std::uint64_t changes = runChanges_;
        if (auto* b = static_cast<Behaviour*>(ObjectDB::Resolve(entry.id)))
            hook(*b);
        if (runChanges_ == changes) {
            ++i;
            continue;
        }
        // Finds the place by run order even if the entry itself is gone. If behaviour 2 of 1, 2, 3
        // disables 1, the list becomes 2, 3 and the walk goes on at index 1, which is 3; a plain
        // increment would skip it.
        i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), entry, RunsBefore) -
                                     list.begin());
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping '" + root.name() +
                     "' instead");
    // Moving the root to the survivors' scene takes the whole tree out of reach of Unload, which
    // goes by a scene's root list.
    DetachRoot(root);
    AttachRoot(root, scenes_.SurvivorScene());
}

void World::AttachRoot(GameObject& go, Scene& scene) {
    // Duplicates are not checked, so a root that is already listed must go through DetachRoot
    // first.
    scene.roots_.push_back(&go);
    SetSceneRecursive(go, &scene);
}

void World::DetachRoot(GameObject& go) {
    // Only the list entry is removed; `scene_` keeps its value, which SetParent reads to put a new
    // root back into the same scene.
    if (!go.scene_)
        return;
    auto& roots = go.scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), &go);
    if (it != roots.end())
        roots.erase(it);
}

void World::SetSceneRecursive(GameObject& go, Scene* scene) {
    // Keeps the rule that a whole tree shares the scene of its root.
    go.scene_ = scene;
    for (Transform* c : go.transform_.children_)
        SetSceneRecursive(c->gameObject(), scene);
}

}  // namespace engine
