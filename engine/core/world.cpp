/*
 * Owns the loaded scenes and drives them through frames whose phases run in a fixed order. Step
 * advances the time that the scheduler also reads, then runs hooks, pending scene operations,
 * physics, updates, drawing and the final flush of destroyed objects. Asynchronous loads and
 * unloads are queued and completed by a later Step, while Boot and the destructor act at once.
 * Callbacks may destroy or move objects and add or remove hooks, so root walks go over weak
 * snapshots checked again at each turn, and hook walks put off erasing.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"
#include "engine/core/system_clock.h"

namespace engine {

namespace {

// At 30 frames per second a frame holds one or two fixed steps; a long stall must not turn into a burst
// of physics catching up.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

// The scheduler keeps a reference to time_, so it sees what AdvanceTime writes without being told.
World::World(WorldConfig config)
    : buildList_(std::move(config.buildList)),
      clock_(config.clock ? std::move(config.clock) : std::make_shared<SystemClock>()),
      random_(config.seed),
      application_(std::move(config.dataFolder)),
      scheduler_(time_),
      lifecycle_(scheduler_) {}

// Scenes go before modules, so code that runs during teardown still finds the modules in place.
// Both lists are emptied from the back, the latest entry first.
World::~World() {
    while (!scenes_.empty()) {
        // UnloadNow takes the scene out of scenes_, which is what ends this loop and the one in
        // LoadNow.
        UnloadNow(*scenes_.back());
    }
    lifecycle_.FlushDestroyed();
    while (!modules_.empty()) {
        modules_.pop_back();
    }
}

void World::Boot() {
    if (buildList_.empty()) {
        log::Error("the build list is empty: nothing to boot");
        return;
    }
    // This bypasses the queue, so the first scene exists when Boot returns, before any Step.
    LoadNow(0, LoadSceneMode::Single);
}

void World::Step(double unscaledDelta) {
    AdvanceTime(unscaledDelta);
    RunHooks(FramePhase::Sound);
    RunHooks(FramePhase::InputEvents);
    RunHooks(FramePhase::Input);
    // The hooks above run in the same frame number, so a scene operation they request is not yet
    // ready here and waits for the next Step.
    CompleteSceneOperations();
    // Physics first, so Update sees where the bodies are this frame.
    RunFixedSteps();
    lifecycle_.RunStarts();
    lifecycle_.RunUpdates();
    scheduler_.RunDue();
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Tweens);
    // LateUpdate follows everything that moves objects, so it can follow them in the same frame.
    lifecycle_.RunLateUpdates();
    RunHooks(FramePhase::Layout);
    // Without a drawer the rest of the frame runs unchanged.
    if (drawer_) {
        drawer_->DrawFrame();
    }
    // End-of-frame routines see the frame as it was drawn; what anything destroyed is gone only after.
    scheduler_.RunEndOfFrame();
    lifecycle_.FlushDestroyed();
}

// The frame number rises before any phase runs, so requests made during this Step carry its
// number. With timeScale 0.5, a 0.04 s frame adds 0.04 to unscaledTime but 0.02 to time.
void World::AdvanceTime(double unscaledDelta) {
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.time += time_.deltaTime;
}

void World::DeliverFocus(bool focused) {
    // The application state changes first, so objects told below can already read the new value
    // from it.
    application_.SetFocused(focused);
    for (const WeakRef<GameObject>& root : RootSnapshot()) {
        if (GameObject* object = StillARoot(root)) {
            lifecycle_.DeliverFocus(*object, focused);
        }
    }
}

void World::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        lifecycle_.RunFixedUpdates();
        const double step = time_.fixedDeltaTime;
        // An empty phase selects the hooks from AddFixedStepHook; they run after the components'
        // fixed updates of the same step.
        WalkHooks(std::nullopt, [step](const Hook& hook) { hook.fixedStepHook(step); });
    }
    // Reaching the cap drops the backlog, or later frames would keep catching up. After a 1 s
    // stall with 0.02 s steps, 0.16 s is simulated and 0.84 s is discarded.
    if (steps == kMaxFixedStepsPerFrame) {
        fixedAccumulator_ = 0;
    }
}

void World::NotifyQuit() {
    for (const WeakRef<GameObject>& root : RootSnapshot()) {
        if (GameObject* object = StillARoot(root)) {
            lifecycle_.DeliverQuit(*object);
        }
    }
}

std::vector<WeakRef<GameObject>> World::RootSnapshot() const {
    std::vector<WeakRef<GameObject>> roots;
    for (const auto& scene : scenes_) {
        const std::vector<WeakRef<GameObject>> ofScene = RootSnapshot(*scene);
        roots.insert(roots.end(), ofScene.begin(), ofScene.end());
    }
    return roots;
}

// The callbacks may add, move or destroy roots, which would invalidate iterators into the scene's
// own vector; a copy of weak references survives that.
std::vector<WeakRef<GameObject>> World::RootSnapshot(const Scene& scene) {
    std::vector<WeakRef<GameObject>> roots;
    for (const auto& root : scene.RootObjects()) {
        roots.emplace_back(root.get());
    }
    return roots;
}

GameObject* World::StillARoot(const WeakRef<GameObject>& root) {
    // An object a hook put under another one is reached through its new parent.
    GameObject* object = root.Get();
    return object && !object->Parent() ? object : nullptr;
}

void World::RunHooks(FramePhase phase) {
    WalkHooks(phase, [](const Hook& hook) { hook.frameHook(); });
}

template <class Call>
void World::WalkHooks(std::optional<FramePhase> phase, const Call& call) {
    // Hooks added or removed by a hook take effect from the next walk: the walk stops at the hooks that
    // were there when it began, and a removed hook stays (marked) until the walk is over. Hooks live on
    // the heap, so one running keeps its place while others are added.
    const std::size_t count = hooks_.size();
    ++hookWalks_;
    for (std::size_t i = 0; i < count; ++i) {
        const Hook& hook = *hooks_[i];
        if (hook.phase == phase) {
            call(hook);
        }
    }
    // Walks can nest when a hook starts another one. Erasing waits for the outermost walk to end,
    // because it shifts the indexes that an outer walk is still using.
    if (--hookWalks_ == 0 && hooksRemoved_) {
        std::erase_if(hooks_, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
        hooksRemoved_ = false;
    }
}

SubscriptionId World::AddHook(FramePhase phase, std::function<void()> hook) {
    // A frame hook fills frameHook and leaves fixedStepHook empty. The phase decides which of the
    // two is called, so it must match the one that is filled.
    hooks_.push_back(std::make_unique<Hook>(Hook{++lastHookId_, phase, std::move(hook), {}}));
    return lastHookId_;
}

SubscriptionId World::AddFixedStepHook(std::function<void(double)> hook) {
    // No phase is stored, which keeps RunHooks away from this entry: its frameHook is empty, and
    // calling an empty std::function throws.
    hooks_.push_back(std::make_unique<Hook>(Hook{++lastHookId_, std::nullopt, {}, std::move(hook)}));
    return lastHookId_;
}

// An unknown id is ignored. Removal during a walk does not cancel a call still to come in that
// walk, so whatever the hook captured must stay alive until the walk ends.
void World::RemoveHook(SubscriptionId id) {
    const auto matches = [id](const std::unique_ptr<Hook>& hook) { return hook->id == id; };
    if (hookWalks_ == 0) {
        std::erase_if(hooks_, matches);
        return;
    }
    for (const std::unique_ptr<Hook>& hook : hooks_) {
        if (matches(hook)) {
            hook->removed = true;
            hooksRemoved_ = true;
        }
    }
}

// The first match wins, so a later scene with a repeated name can be reached by index alone.
int World::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AsyncOperationPtr World::Queue(SceneOperation operation) {
    operation.operation = std::make_shared<AsyncOperation>();
    operation.requestedInFrame = time_.frameCount;
    // The handle is copied out before the operation is moved into the queue. Caller and queue then
    // share it, and MarkDone reaches the caller through it.
    AsyncOperationPtr result = operation.operation;
    pendingOperations_.push_back(std::move(operation));
    return result;
}

AsyncOperationPtr World::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        log::Error("cannot load scene '{}': it is not in the build list", name);
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

AsyncOperationPtr World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // LoadNow indexes the build list without a check of its own, so a bad index has to be turned
    // away here.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        log::Error("cannot load scene {}: the build list has {} scenes", buildIndex, buildList_.size());
        return nullptr;
    }
    SceneOperation operation;
    operation.kind = SceneOperation::Kind::Load;
    operation.buildIndex = buildIndex;
    operation.mode = mode;
    return Queue(std::move(operation));
}

// The scene is remembered by name, not by pointer, because an earlier operation may unload it
// before this one gets its turn.
AsyncOperationPtr World::UnloadSceneAsync(std::string_view name) {
    if (!GetSceneByName(name)) {
        log::Error("cannot unload scene '{}': it is not loaded", name);
        return nullptr;
    }
    SceneOperation operation;
    operation.kind = SceneOperation::Kind::Unload;
    operation.name = std::string(name);
    return Queue(std::move(operation));
}

void World::CompleteSceneOperations() {
    // Operations asked for during this pass (by Awake of a scene just loaded) complete in a later frame.
    std::vector<SceneOperation> ready;
    std::erase_if(pendingOperations_, [this, &ready](SceneOperation& operation) {
        // A request from frame 10 becomes ready in frame 11. The strict comparison holds back
        // those made in the current frame.
        if (operation.requestedInFrame < time_.frameCount) {
            ready.push_back(std::move(operation));
            return true;
        }
        return false;
    });
    for (SceneOperation& operation : ready) {
        if (operation.kind == SceneOperation::Kind::Load) {
            LoadNow(operation.buildIndex, operation.mode);
        } else if (Scene* scene = GetSceneByName(operation.name)) {
            UnloadNow(*scene);
        }
        // An unload whose scene has already gone is marked done too, so whoever waits on it is
        // released.
        operation.operation->MarkDone();
    }
}

// Loads at once; `buildIndex` must be valid. A Single load leaves no active scene after the
// unloads, so the new one becomes active below, while an Additive load keeps the scene that was
// active.
void World::LoadNow(int buildIndex, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) {
            UnloadNow(*scenes_.back());
        }
    }
    const SceneDefinition& definition = buildList_[static_cast<std::size_t>(buildIndex)];
    auto owned = std::make_unique<Scene>(*this, definition.name, buildIndex);
    Scene& scene = *owned;
    scenes_.push_back(std::move(owned));
    if (!activeScene_) {
        activeScene_ = &scene;
    }
    // World::CreateObject without a parent uses the active scene. In an Additive load that can be
    // the older one, so a builder has to create its objects through the scene it is handed.
    if (definition.build) {
        definition.build(scene);
    }
    // Raised after the build and before the refresh, so code run by Refresh already sees
    // IsLoaded() as true.
    scene.loaded_ = true;
    for (const WeakRef<GameObject>& root : RootSnapshot(scene)) {
        GameObject* object = StillARoot(root);
        // Refreshing one root may run code that destroys, reparents or moves a later one, so each
        // is tested again just before its turn.
        if (object && object->scene_ == &scene && !object->destroyQueued_) {
            lifecycle_.Refresh(*object);
        }
    }
    sceneLoaded.Invoke(scene, mode);
}

void World::UnloadNow(Scene& scene) {
    // Both flags change before the teardown, so its callbacks can neither create objects in this
    // scene nor move others into it.
    scene.loaded_ = false;
    scene.unloading_ = true;
    // A root that a hook moved to another scene before its turn lives on there.
    for (const WeakRef<GameObject>& root : RootSnapshot(scene)) {
        GameObject* object = StillARoot(root);
        if (object && object->scene_ == &scene) {
            lifecycle_.TearDown(*object);
        }
    }
    // The name is copied because the scene no longer exists when sceneUnloaded is raised.
    const std::string name = scene.Name();
    const auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&scene](const auto& s) { return s.get() == &scene; });
    // The scene leaves the list and stops being active before it is destroyed, so lookups made
    // while it is destroyed do not return it. The active role passes to the earliest loaded scene
    // that remains.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    if (activeScene_ == &scene) {
        activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
    }
    owned.reset();
    sceneUnloaded.Invoke(name);
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* World::GetSceneAt(std::size_t loadedIndex) const {
    return loadedIndex < scenes_.size() ? scenes_[loadedIndex].get() : nullptr;
}

Scene* World::ActiveScene() const {
    return activeScene_;
}

void World::AttachToScene(std::unique_ptr<GameObject> object, Scene& scene) {
    GameObject& ref = *object;
    scene.roots_.push_back(std::move(object));
    // Children hold their own scene pointer, which creation under a parent reads, so the whole
    // tree is updated and not just the root. A std::function lets the lambda call itself.
    std::function<void(GameObject&)> assign = [&](GameObject& node) {
        node.scene_ = &scene;
        for (const auto& child : node.Children()) {
            assign(*child);
        }
    };
    assign(ref);
}

// `object` must be a root: the search covers the scene's roots alone and its result is used
// without a test. The caller takes over ownership.
std::unique_ptr<GameObject> World::DetachFromScene(GameObject& object) {
    auto& roots = object.scene_->roots_;
    const auto it = std::find_if(roots.begin(), roots.end(),
                                 [&object](const auto& root) { return root.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

// Makes the object a root of `scene`. A child already in that scene still loses its parent, but is
// then neither reattached nor refreshed.
bool World::MoveToScene(GameObject& object, Scene& scene) {
    if (object.tornDown_ || scene.unloading_) {
        log::Error("cannot move '{}' into scene '{}': {} being unloaded or destroyed", object.Name(),
                   scene.Name(), object.tornDown_ ? "the object is" : "the scene is");
        return false;
    }
    // Must come before DetachFromScene, which looks among the roots.
    if (object.Parent()) {
        object.SetParent(nullptr);
    }
    if (object.scene_ != &scene) {
        AttachToScene(DetachFromScene(object), scene);
        lifecycle_.Refresh(object);
    }
    return true;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // The parent's scene takes the new object even when another scene is active.
    if (parent) {
        return parent->scene_->CreateObject(std::move(name), parent);
    }
    if (!activeScene_) {
        log::Error("cannot create object '{}': no scene is loaded", name);
        return nullptr;
    }
    return activeScene_->CreateObject(std::move(name));
}

GameObject* World::Instantiate(const Template& source, GameObject* parent) {
    Scene* scene = parent ? parent->scene_ : activeScene_;
    if (!scene) {
        log::Error("cannot instantiate '{}': no scene is loaded", source.name);
        return nullptr;
    }
    return scene->Instantiate(source, parent);
}

// The object is queued, not deleted here; Step flushes the queue after drawing and the
// end-of-frame routines. Null is ignored.
void World::Destroy(GameObject* object) {
    if (object) {
        lifecycle_.QueueDestroy(*object);
    }
}

void World::Destroy(Component* component) {
    if (component) {
        lifecycle_.QueueDestroy(*component);
    }
}

// Visits parents before their children, scene by scene in load order, until `visit` returns false.
// It iterates over the live lists, so `visit` must not create, destroy or reparent objects.
void World::VisitActive(const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& object) {
        if (!object.ActiveInHierarchy()) {
            // True means "carry on": an inactive object hides its whole subtree but does not end
            // the search.
            return true;
        }
        if (!visit(object)) {
            return false;
        }
        for (const auto& child : object.Children()) {
            if (!walk(*child)) {
                return false;
            }
        }
        return true;
    };
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->RootObjects()) {
            if (!walk(*root)) {
                return;
            }
        }
    }
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
        }
        // Returns false once something is found, which stops the walk at the first match.
        return found == nullptr;
    });
    return found;
}

// The result is in visiting order and leaves out inactive objects. Its pointers do not own
// anything, so they should not be kept beyond the objects' lives.
std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitActive([&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

// An inactive object, or one below an inactive parent, is not found, even if its name matches.
GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    VisitActive([&](GameObject& object) {
        if (object.Name() == name) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
