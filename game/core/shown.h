#pragma once

#include "engine/core/game_object.h"
#include "engine/core/life_token.h"

namespace sarvoli {

// Two questions look alike and differ: whether an object's own flag is set (it shows once its parents
// do; a pooled object is free while it is off) and whether it is on screen (it and every parent are set).
// Each helper says which one it asks, and a missing object is never shown.

// The object's own flag, whatever its parents.
inline bool ShownSelf(const engine::GameObject* object) {
    return object != nullptr && object->ActiveSelf();
}

inline bool ShownSelf(const engine::WeakRef<engine::GameObject>& object) {
    return ShownSelf(object.Get());
}

// On screen: the object and every parent have their flag set.
inline bool ShownInHierarchy(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

inline bool ShownInHierarchy(const engine::WeakRef<engine::GameObject>& object) {
    return ShownInHierarchy(object.Get());
}

// Sets the object's own flag; a missing object is left alone.
inline void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

inline void Show(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    Show(object.Get(), shown);
}

}  // namespace sarvoli
