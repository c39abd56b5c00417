#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class World;

// An entry of the build list: a scene's name and the function that creates its objects. Builders only
// create objects and hand them their values; nothing runs until the load completes.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

// A named factory for an object tree. Each instantiation builds a fresh copy; copies of a hidden template
// start inactive and are awakened when first shown.
struct Template {
    std::string name;
    bool hidden = false;
    std::function<void(GameObject& root)> build;
};

enum class LoadSceneMode { Single, Additive };

class Scene {
  public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& world() const { return world_; }
    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    // True once the load has completed and until the unload starts.
    bool IsLoaded() const { return loaded_; }
    // True from the start of the unload: the scene's objects are being disabled and destroyed.
    bool IsUnloading() const { return unloading_; }

    // A new root object (or a child of `parent`, which must belong to this scene). nullptr, and an error
    // in the log, while the scene is being unloaded: nothing may join a scene that is going away.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // The first root object with this name, or nullptr.
    GameObject* FindRoot(std::string_view name) const;

  private:
    friend class World;
    friend class Lifecycle;
    friend class GameObject;

    World& world_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
