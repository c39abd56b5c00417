#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/async_operation.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/frame_drawer.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

struct WorldConfig {
    std::vector<SceneDefinition> buildList;
    std::filesystem::path dataFolder;
    std::shared_ptr<IClock> clock;  // local date-time source; the system clock when empty
    std::uint64_t seed = 0;
};

// Points in the frame where engine modules hook in, in the order they run. Each engine module has a
// phase of its own, so the order between modules never depends on which one was made first; hooks of one
// phase run in the order they were added.
enum class FramePhase {
    Sound,        // first of all: playback advances by the frame's unscaled time
    InputEvents,  // the input module: touch phases, finger and key events, focus
    Input,        // after the touch phases, finger and key events and focus: interface pointer routing
    Animation,    // after Update and routines: animators
    Tweens,       // after the animators, before LateUpdate: tweens
    Layout,       // after LateUpdate, before drawing: interface layout
};

// The engine instance: the loaded scenes and their objects, the frame loop, time, routines and the modules
// (input among them). Everything the game touches hangs off one world; tests make a fresh one each.
//
// Step runs one whole frame, in this order:
//  1. time: deltaTime and scaled time advance;
//  2. the Sound hooks;
//  3. input: the InputEvents hook of the input module (touch phases, finger and key events, focus
//     delivered to every active component), then the Input hooks;
//  4. scene loads and unloads that were asked for in an earlier frame;
//  5. physics: as many fixed steps of 0.02 s of scaled time as are due, each FixedUpdate then the
//     fixed-step hooks;
//  6. Start of components that became active, then Update;
//  7. delayed calls and routines;
//  8. the Animation hooks, then the Tweens hooks;
//  9. LateUpdate;
// 10. the Layout hooks;
// 11. drawing, through the FrameDrawer when the backend set one;
// 12. routines waiting for the end of the frame;
// 13. destruction of what was destroyed during the frame.
class World {
  public:
    explicit World(WorldConfig config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Loads build index 0 at once, before the first frame.
    void Boot();
    // Runs one frame of `unscaledDelta` seconds, drawing included.
    void Step(double unscaledDelta);
    // The backend's drawing; nullptr (headless) draws nothing. The drawer must outlive the world or be
    // taken away again before it dies.
    void SetFrameDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
    FrameDrawer* Drawer() const { return drawer_; }
    // Delivers the quit notification to every active component.
    void NotifyQuit();
    // The application gained or lost focus: its flag changes, then every active component hears of it.
    void DeliverFocus(bool focused);

    // Scenes.
    const std::vector<SceneDefinition>& BuildList() const { return buildList_; }
    AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneAt(std::size_t loadedIndex) const;
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene* ActiveScene() const;
    // Moves an object (and its tree) to the roots of another loaded scene; it then dies with that scene.
    // Refused (false, and an error in the log) for a scene being unloaded or an object being destroyed.
    bool MoveToScene(GameObject& object, Scene& scene);
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Objects. Creating one in a scene that is being unloaded is refused: nullptr and an error in the log.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Lookups over the active objects of all loaded scenes, in load order then depth first.
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        VisitActive([&found](GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        VisitActive([&found](GameObject& object) {
            for (T* component : object.GetComponents<T>()) {
                found.push_back(component);
            }
            return true;
        });
        return found;
    }
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;

    // Services.
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    IClock& clock() const { return *clock_; }
    Random& random() { return random_; }
    Application& application() { return application_; }
    RoutineScheduler& scheduler() { return scheduler_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // Engine modules: one instance of T per world, made on first use with `T(World&)` and destroyed with
    // the world (after the scenes, in reverse order of creation).
    template <class T>
    T& Module() {
        if (T* found = FindModule<T>()) {
            return *found;
        }
        auto instance = std::make_shared<T>(*this);
        T& ref = *instance;
        modules_.push_back({&kModuleKey<T>, std::move(instance)});
        return ref;
    }
    template <class T>
    T* FindModule() const {
        for (const auto& module : modules_) {
            if (module.key == &kModuleKey<T>) {
                return static_cast<T*>(module.instance.get());
            }
        }
        return nullptr;
    }

    SubscriptionId AddHook(FramePhase phase, std::function<void()> hook);
    // Called once per fixed step with the step's length in scaled seconds.
    SubscriptionId AddFixedStepHook(std::function<void(double)> hook);
    void RemoveHook(SubscriptionId id);

  private:
    struct SceneOperation {
        enum class Kind { Load, Unload } kind = Kind::Load;
        int buildIndex = -1;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Additive;
        AsyncOperationPtr operation;
        std::int64_t requestedInFrame = 0;
    };
    // One address per module type: comparing them is cheap, where g++ may compare type_info names with
    // strcmp, and modules are looked up often (every RectTransform query).
    template <class T>
    static constexpr char kModuleKey = 0;
    struct ModuleEntry {
        const void* key;
        std::shared_ptr<void> instance;
    };

    int BuildIndexOf(std::string_view name) const;
    AsyncOperationPtr Queue(SceneOperation operation);
    void CompleteSceneOperations();
    void LoadNow(int buildIndex, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    // Hooks run while walking the roots may create, move or destroy objects: walks go over these.
    std::vector<WeakRef<GameObject>> RootSnapshot() const;
    static std::vector<WeakRef<GameObject>> RootSnapshot(const Scene& scene);
    static GameObject* StillARoot(const WeakRef<GameObject>& root);
    void AdvanceTime(double unscaledDelta);
    void RunFixedSteps();
    void VisitActive(const std::function<bool(GameObject&)>& visit) const;
    void AttachToScene(std::unique_ptr<GameObject> object, Scene& scene);
    std::unique_ptr<GameObject> DetachFromScene(GameObject& object);
    friend class Scene;
    friend class GameObject;

    std::vector<SceneDefinition> buildList_;
    std::shared_ptr<IClock> clock_;
    Time time_;
    Random random_;
    Application application_;
    RoutineScheduler scheduler_;
    Lifecycle lifecycle_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<SceneOperation> pendingOperations_;
    double fixedAccumulator_ = 0;
    struct Hook {
        SubscriptionId id;
        std::optional<FramePhase> phase;  // empty for fixed-step hooks
        std::function<void()> frameHook;
        std::function<void(double)> fixedStepHook;
        bool removed = false;  // removed while a walk was running; erased when it ends
    };
    void RunHooks(FramePhase phase);
    // Calls `call` for each hook of `phase` (the fixed-step hooks for an empty phase).
    template <class Call>
    void WalkHooks(std::optional<FramePhase> phase, const Call& call);

    std::vector<std::unique_ptr<Hook>> hooks_;
    int hookWalks_ = 0;  // walks under way (a hook may step into another walk)
    bool hooksRemoved_ = false;
    SubscriptionId lastHookId_ = 0;
    std::vector<ModuleEntry> modules_;
    FrameDrawer* drawer_ = nullptr;
};

}  // namespace engine
