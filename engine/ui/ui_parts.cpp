#include "engine/ui/ui_parts.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// What a component list looked like when its parts were found. A component at the same place, address and
// type, as far as being destroyed, is the same part (or one just like it in the same memory).
struct Seen {
    const Component* component;
    const std::type_info* type;
    bool destroyQueued;

    bool operator==(const Seen&) const = default;
};

// typeid on a reference gives the component's actual class, so a different class at a reused
// address is noticed.
Seen SeenNow(const Component& component) {
    return {&component, &typeid(component), component.DestroyQueued()};
}

// The first match in component order wins; once the slot is filled, later components are not even
// cast.
template <class Part>
void Keep(Part*& slot, Component& component) {
    if (!slot) {
        slot = dynamic_cast<Part*>(&component);
    }
}

// Keeps both pointers, because the interface alone does not lead back to the Component without
// another cast.
template <class Interface>
void KeepImplementer(std::vector<UiParts::Implementer<Interface>>& list, Component& component) {
    if (auto* as = dynamic_cast<Interface*>(&component)) {
        list.push_back({&component, as});
    }
}

UiParts FindParts(const GameObject& object) {
    UiParts parts;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (component.DestroyQueued()) {
            continue;
        }
        Keep(parts.rectTransform, component);
        Keep(parts.canvas, component);
        Keep(parts.canvasGroup, component);
        Keep(parts.scrollRect, component);
        Keep(parts.image, component);
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            parts.graphics.push_back(graphic);
        }
        if (auto* selectable = dynamic_cast<Selectable*>(&component)) {
            parts.selectables.push_back(selectable);
        }
        KeepImplementer(parts.layoutInputs, component);
        KeepImplementer(parts.layoutControllers, component);
        KeepImplementer(parts.dragHandlers, component);
    }
    return parts;
}

class PartsCache {
  public:
    // A new entry has an empty token, which does not match the object's, so the first lookup fills
    // it. Map entries stay where they are when others are added or erased, so the returned
    // reference stays usable, but a later lookup rewrites its contents if the components have
    // changed.
    const UiParts& Of(const GameObject& object) {
        Entry& entry = entries_[&object];
        if (entry.token != object.Token() || !StillSeen(entry, object)) {
            Refill(entry, object);
        }
        return entry.parts;
    }

  private:
    struct Entry {
        // Held, so that the address cannot come back as another object's token.
        std::shared_ptr<const LifeToken> token;
        // Holds every component, including those waiting to be destroyed, so that its length and
        // order can be compared directly with the object's list.
        std::vector<Seen> seen;
        UiParts parts;
    };

    static bool StillSeen(const Entry& entry, const GameObject& object) {
        const auto& components = object.Components();
        // Comes first, because the loop below uses one index for both lists.
        if (components.size() != entry.seen.size()) {
            return false;
        }
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (!(SeenNow(*components[i]) == entry.seen[i])) {
                return false;
            }
        }
        return true;
    }

    // The token is set before any sweep, since the sweep reads the token of every entry, this one
    // included. The entry survives that sweep because its object is alive.
    void Refill(Entry& entry, const GameObject& object) {
        entry.token = object.Token();
        entry.seen.clear();
        for (const auto& component : object.Components()) {
            entry.seen.push_back(SeenNow(*component));
        }
        entry.parts = FindParts(object);
        if (entries_.size() > sweepAbove_) {
            SweepDeadObjects();
        }
    }

    // Entries of destroyed objects are dropped now and then, when the cache has doubled.
    void SweepDeadObjects() {
        std::erase_if(entries_, [](const auto& item) { return !item.second.token->alive; });
        // The first sweep comes with entry 1025. If 1000 entries remain, the next waits until
        // there are more than 2000; if 100 remain, the limit stays at 1024.
        sweepAbove_ = std::max<std::size_t>(kFirstSweep, 2 * entries_.size());
    }

    static constexpr std::size_t kFirstSweep = 1024;
    std::unordered_map<const GameObject*, Entry> entries_;
    std::size_t sweepAbove_ = kFirstSweep;
};

}  // namespace

// Don't add or remove components while looping over the returned lists: another lookup of the same
// object would then refill them in place.
const UiParts& UiParts::Of(const GameObject& object) {
    // Objects belong to the thread that runs their world.
    thread_local PartsCache cache;
    return cache.Of(object);
}

}  // namespace engine
