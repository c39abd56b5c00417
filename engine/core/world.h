#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/async_operation.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace engine {

struct WorldConfig {
    std::vector<SceneDefinition> buildList;
    std::filesystem::path dataFolder;
    std::shared_ptr<IClock> clock;  // local date-time source; the system clock when empty
    std::uint64_t seed = 0;
};

// Points in the frame where engine modules (interface, tweens, physics, drawing) hook in.
enum class FramePhase { Input, Tweens, Render };

// The engine instance: the loaded scenes and their objects, the frame loop, time, input, routines and the
// modules. Everything the game touches hangs off one world; tests make a fresh one each.
//
// One frame, in this order: input (touch phases, finger and key events, focus) and the Input hooks; scene
// loads and unloads that were asked for in an earlier frame; Start of components that became active;
// Update; delayed calls and routines; the Tweens hooks; LateUpdate; fixed physics steps of 0.02 s of scaled
// time (FixedUpdate, then the fixed-step hooks); the Render hooks; routines waiting for the end of the
// frame; destruction of what was destroyed during the frame.
class World {
  public:
    explicit World(WorldConfig config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that is still alive: lets long-lived game services reach the engine
    // the way a static singleton would.
    static World* Current();

    // Loads build index 0 at once, before the first frame.
    void Boot();
    // Runs one frame of `unscaledDelta` seconds.
    void Step(double unscaledDelta);
    // Delivers the quit notification to every active component.
    void NotifyQuit();

    // Scenes.
    const std::vector<SceneDefinition>& BuildList() const { return buildList_; }
    AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    AsyncOperationPtr UnloadSceneAsync(std::string_view name);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneAt(std::size_t loadedIndex) const;
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene* ActiveScene() const;
    // Moves a root object (and its tree) into another loaded scene; it then dies with that scene.
    void MoveToScene(GameObject& object, Scene& scene);
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Objects.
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
    InputSystem& input() { return input_; }
    Application& application() { return application_; }
    RoutineScheduler& scheduler() { return scheduler_; }
    Lifecycle& lifecycle() { return lifecycle_; }

    // Engine modules: one instance of T per world, made on first use with `T(World&)` and destroyed with
    // the world (after the scenes, in reverse order of creation).
    template <class T>
    T& Module() {
        for (const auto& module : modules_) {
            if (module.type == std::type_index(typeid(T))) {
                return *static_cast<T*>(module.instance.get());
            }
        }
        auto instance = std::make_shared<T>(*this);
        T& ref = *instance;
        modules_.push_back({std::type_index(typeid(T)), std::move(instance)});
        return ref;
    }
    template <class T>
    T* FindModule() const {
        for (const auto& module : modules_) {
            if (module.type == std::type_index(typeid(T))) {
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
    struct ModuleEntry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    int BuildIndexOf(std::string_view name) const;
    AsyncOperationPtr Queue(SceneOperation operation);
    void CompleteSceneOperations();
    void LoadNow(int buildIndex, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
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
    InputSystem input_;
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
    };
    void RunHooks(FramePhase phase);

    std::vector<Hook> hooks_;
    SubscriptionId lastHookId_ = 0;
    std::vector<ModuleEntry> modules_;
    World* previousCurrent_ = nullptr;
};

}  // namespace engine
