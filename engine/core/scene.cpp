/*
 * Creates objects inside a scene and hands them to an owner, either the parent or the scene's root
 * list. CreateObject attaches an object before the lifecycle looks at it; Instantiate builds on
 * that to fill a whole tree while it is inactive and then show it.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (unloading_) {
        log::Error("cannot create '{}' in scene '{}': the scene is being unloaded", name, name_);
        return nullptr;
    }
    if (parent && parent->scene() != this) {
        log::Error("cannot create '{}' in scene '{}' under an object of another scene", name, name_);
        return nullptr;
    }
    auto object = std::make_unique<GameObject>(world_, std::move(name));
    // The raw pointer stays usable after ownership moves to the parent or the root list; callers
    // receive it without owning the object.
    GameObject* raw = object.get();
    raw->scene_ = this;
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    // Comes last, since the refresh should see the object with its scene and parent already set.
    world_.lifecycle().Refresh(*raw);
    return raw;
}

GameObject* Scene::Instantiate(const Template& source, GameObject* parent) {
    GameObject* root = CreateObject(source.name, parent);
    if (!root) {
        return nullptr;
    }
    // Build the tree while it is inactive so that nothing wakes up half-built.
    const bool wasActive = root->ActiveInHierarchy();
    root->activeSelf_ = false;
    // Under an inactive parent the root was not active anyway, so there is no change to pass on.
    if (wasActive) {
        world_.lifecycle().Refresh(*root);
    }
    if (source.build) {
        source.build(*root);
    }
    // Activates the finished tree, or leaves a hidden template's copy switched off until someone
    // shows it.
    root->SetActive(!source.hidden);
    return root;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

}  // namespace engine
