#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// Names objects for tools: "/" + scene name + "/" + object names down the tree. Siblings that share a
// name are told apart by "#k" (k from 0). A path starting with "//NAME" means the first active object
// named NAME in any loaded scene (scene order, then depth first); more names may follow it.
class ObjectPath {
  public:
    // The object at `path`, active or not (a "//" start only matches active objects), or nullptr with the
    // reason in `error`.
    static GameObject* Resolve(const World& world, std::string_view path, std::string* error = nullptr);
    static std::string Of(const GameObject& object);
};

}  // namespace engine
