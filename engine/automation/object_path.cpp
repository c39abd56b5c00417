/*
 * Translates between path text and live objects in both directions. Resolve cuts the path into
 * names, finds a starting object, either by an active-only search through the loaded scenes or
 * among the roots of a named scene, and then goes down one child list per remaining name. Of
 * climbs from an object to its root and writes the names back in reverse. Both count same-named
 * siblings in list order, so the number one writes is the number the other looks for; adding,
 * removing or reordering such siblings changes what a stored path means.
 */
#include "engine/automation/object_path.h"

#include <charconv>
#include <functional>
#include <vector>

#include "engine/core/world.h"

namespace engine {

namespace {

// The name is a view into the caller's path text and must not outlive it.
struct Segment {
    std::string_view name;
    int occurrence = 0;
};

// Splits at the last '#': "Crate#2" gives name "Crate" and occurrence 2, plain "Crate" gives
// occurrence 0.
bool ParseSegment(std::string_view text, Segment& segment) {
    const std::size_t hash = text.rfind('#');
    if (hash == std::string_view::npos) {
        segment = {text, 0};
        return !text.empty();
    }
    const std::string_view digits = text.substr(hash + 1);
    int occurrence = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), occurrence);
    // from_chars stops quietly at the first non-digit, so the end check is what rejects
    // "Crate#2x". Missing or overflowing digits set the error, "#-1" parses and needs the sign
    // test, and "#2" alone has no name.
    if (error != std::errc() || end != digits.data() + digits.size() || occurrence < 0 || hash == 0) {
        return false;
    }
    segment = {text.substr(0, hash), occurrence};
    return true;
}

// "a/b/" gives "a" and "b", as a trailing slash adds nothing, while "a//b" keeps an empty middle
// part that ParseSegment later refuses.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        path = path.substr(slash + 1);
    }
    return parts;
}

template <class Siblings>
GameObject* Pick(const Siblings& siblings, const Segment& segment) {
    int seen = 0;
    for (const auto& candidate : siblings) {
        // The count moves only on a name match, because && skips the increment otherwise. For
        // occurrence 1 the first match compares 0 and the second returns.
        if (candidate->Name() == segment.name && seen++ == segment.occurrence) {
            return candidate.get();
        }
    }
    return nullptr;
}

GameObject* FirstActiveNamed(const World& world, std::string_view name) {
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& object) -> GameObject* {
        // An inactive object ends the walk for its whole subtree.
        if (!object.ActiveInHierarchy()) {
            return nullptr;
        }
        if (object.Name() == name) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (GameObject* found = walk(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (std::size_t i = 0; i < world.SceneCount(); ++i) {
        for (const auto& root : world.GetSceneAt(i)->RootObjects()) {
            if (GameObject* found = walk(*root)) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return nullptr;
}

}  // namespace

GameObject* ObjectPath::Resolve(const World& world, std::string_view path, std::string* error) {
    const std::string shown(path);
    // The size test comes first because front() on an empty view is undefined.
    if (path.size() < 2 || path.front() != '/') {
        return Fail(error, "a path starts with '/' or '//': '" + shown + "'");
    }
    GameObject* node = nullptr;
    std::vector<std::string_view> names;
    if (path.starts_with("//")) {
        names = Split(path.substr(2));
        if (names.empty() || names.front().empty()) {
            return Fail(error, "no object name after '//' in '" + shown + "'");
        }
        // This first name is compared whole, without reading a "#k" suffix.
        node = FirstActiveNamed(world, names.front());
        if (!node) {
            return Fail(error, "no active object named '" + std::string(names.front()) + "'");
        }
    } else {
        names = Split(path.substr(1));
        const Scene* scene = world.GetSceneByName(names.front());
        if (!scene) {
            return Fail(error, "no loaded scene '" + std::string(names.front()) + "' for " + shown);
        }
        if (names.size() < 2) {
            return Fail(error, "path names a scene, not an object: " + shown);
        }
        Segment segment;
        if (!ParseSegment(names[1], segment)) {
            return Fail(error, "bad name '" + std::string(names[1]) + "' in " + shown);
        }
        node = Pick(scene->RootObjects(), segment);
        // With the scene name gone, names[0] is the object already in node for both path forms, so
        // the descent starts at 1.
        names.erase(names.begin());
    }
    for (std::size_t i = 1; i < names.size() && node; ++i) {
        Segment segment;
        if (!ParseSegment(names[i], segment)) {
            return Fail(error, "bad name '" + std::string(names[i]) + "' in " + shown);
        }
        node = Pick(node->Children(), segment);
    }
    if (!node) {
        return Fail(error, "no object at " + shown);
    }
    return node;
}

std::string ObjectPath::Of(const GameObject& object) {
    std::vector<std::string> parts;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        // A root has no parent, so its siblings are the scene's root objects.
        const auto& siblings = node->Parent() ? node->Parent()->Children() : node->scene()->RootObjects();
        int occurrence = 0;
        int sameName = 0;
        for (const auto& sibling : siblings) {
            if (sibling->Name() == node->Name()) {
                if (sibling.get() == node) {
                    occurrence = sameName;
                }
                ++sameName;
            }
        }
        // The second of three siblings named "Crate" becomes "Crate#1"; a name without duplicates
        // gets no suffix.
        parts.push_back(sameName > 1 ? node->Name() + "#" + std::to_string(occurrence) : node->Name());
    }
    std::string path = "/" + (object.scene() ? object.scene()->Name() : std::string("?"));
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        path += "/" + *it;
    }
    return path;
}

}  // namespace engine
