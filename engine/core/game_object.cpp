/*
 * Keeps the tree of scene objects and its ownership. Each placed object is owned by one list, its
 * parent's children_ or its scene's roots, while parent_ and scene_ are plain pointers that must
 * be updated along with it. Changes of active state, parent or components finish by telling the
 * world's lifecycle, once the fields it may read are in place.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    MarkDead();
    // Children and components go first: their destructors may still look at this object.
    children_.clear();
    // Left to implicit destruction, components_ would go before children_, because members are
    // destroyed in reverse order of declaration.
    components_.clear();
}

void GameObject::SetActive(bool active) {
    // An object whose destruction hooks have run stays inactive whatever those hooks ask for.
    if (activeSelf_ == active || tornDown_) {
        return;
    }
    activeSelf_ = active;
    world_.lifecycle().Refresh(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // The owner is set and the component stored before the lifecycle hears of it, since an active
    // object awakens it at once.
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    world_.lifecycle().ComponentAttached(ref);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&child](const auto& c) { return c.get() == &child; });
    // `child` must be a direct child, as the search result is used unchecked. The caller then owns
    // the object, and dropping the result destroys it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    if (index < 0 || index > static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    // Parenting an object to itself or to a descendant would cut a cycle loose from the scene, so
    // such calls do nothing.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    if (parent && (parent->tornDown_ || parent->scene_->IsUnloading())) {
        log::Error("cannot put '{}' under '{}': that object is being destroyed", name_, parent->name_);
        return;
    }
    // Read before the move, because the same local values mean another place under another parent.
    const Vec2 worldPosition = transform_.Position();
    const float worldRotation = transform_.Rotation();

    // From here until the object is adopted or attached, `self` is its only owner; returning in
    // between would destroy it.
    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(*this) : world_.DetachFromScene(*this);
    if (parent) {
        Scene* target = parent->scene_;
        parent->AdoptChild(std::move(self));
        // The new parent may be in another scene, so the whole subtree gets its scene_.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* node = stack.back();
            stack.pop_back();
            node->scene_ = target;
            for (const auto& child : node->children_) {
                stack.push_back(child.get());
            }
        }
    } else {
        // Becoming a root keeps the scene, so the descendants need no update.
        world_.AttachToScene(std::move(self), *scene_);
    }
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    world_.lifecycle().Refresh(*this);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->RootObjects();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    if (current < 0 || current == target) {
        return;
    }
    // The target counts positions after the removal: moving A in A B C D to 2 leaves B C D, then
    // gives B C A D.
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

void GameObject::SetAsLastSibling() {
    // SetSiblingIndex clamps this to the last position.
    SetSiblingIndex(1 << 30);
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        // The first child with the name wins and there is no backtracking: with two children "A",
        // "A/B" searches only the first.
        for (const auto& child : node->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    // An empty path leaves the node at this object, which is not its own descendant, so the result
    // is null.
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

}  // namespace engine
