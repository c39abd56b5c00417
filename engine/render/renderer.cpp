/*
 * Builds a frame's draw list from three registries: cameras, renderables and overlays.
 * BuildDrawList picks the camera, sorts the renderables, lets each append its commands and then
 * hands the list to the overlays. Each renderable stores its own index in the registry, which
 * makes removal quick, so any code that moves entries must update that index too. The registries
 * hold plain pointers to cameras and renderables, which must therefore unregister before they are
 * destroyed.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// The creation index settles ties, so std::sort, which does not keep equal elements in order,
// still gives a repeatable result.
bool DrawsBefore(const Renderable* a, const Renderable* b) {
    if (a->sortingOrder != b->sortingOrder) {
        return a->sortingOrder < b->sortingOrder;
    }
    return a->CreationIndex() < b->CreationIndex();
}

// The axis-aligned box around a command's rotated rectangle.
ScreenRect BoundsOf(const DrawCommand& command) {
    // Absolute values keep the extents positive at any angle. A 4 by 2 box turned by 90 degrees
    // has cosine 0 and sine 1, giving a width of 2 and a height of 4.
    const double radians = command.rotation * std::numbers::pi / 180.0;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    const auto width = static_cast<float>(command.size.x * cosine + command.size.y * sine);
    const auto height = static_cast<float>(command.size.x * sine + command.size.y * cosine);
    return {command.centre.x - width / 2, command.centre.y - height / 2, width, height};
}

}  // namespace

Renderer::Renderer(World& /*world*/) {}

DrawList Renderer::BuildDrawList(Vec2 screenSize) {
    DrawList list;
    BuildDrawList(screenSize, list);
    return list;
}

void Renderer::BuildDrawList(Vec2 screenSize, DrawList& list) {
    ++buildCount_;
    const Camera* camera = MainCamera();
    list.clearColor = camera ? camera->backgroundColor : Color::Black;
    // Clearing keeps the vector's capacity, so a list passed in again needs few new allocations.
    list.commands.clear();

    const ScreenProjection projection = Projection(screenSize);
    SortRenderables();
    // This walks the live registry, so AppendDrawCommands must not enable or disable renderables.
    for (const Renderable* renderable : renderables_) {
        renderable->AppendDrawCommands(list.commands, projection);
    }

    // A snapshot, so an overlay that adds or removes overlays does not disturb this frame's walk.
    const std::vector<OverlayEntry> overlays = overlays_;
    // The copied entries share ownership of their callables, so an overlay removed during the walk
    // still runs this frame, and one added waits for the next.
    for (const OverlayEntry& overlay : overlays) {
        (*overlay.draw)(list, screenSize);
    }
}

SubscriptionId Renderer::AddOverlay(int order, Overlay overlay) {
    const SubscriptionId id = ++lastOverlayId_;
    // upper_bound lands after equal orders: adding order 5 to 0, 5, 5, 10 inserts before the 10.
    const auto after =
        std::upper_bound(overlays_.begin(), overlays_.end(), order,
                         [](int value, const OverlayEntry& entry) { return value < entry.order; });
    overlays_.insert(after, {id, order, std::make_shared<Overlay>(std::move(overlay))});
    return id;
}

void Renderer::RemoveOverlay(SubscriptionId id) {
    std::erase_if(overlays_, [id](const OverlayEntry& entry) { return entry.id == id; });
}

Camera* Renderer::MainCamera() const {
    // Tags are compared on every call, so a changed tag counts at once; among several tagged
    // cameras the one enabled first wins.
    for (Camera* camera : cameras_) {
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

ScreenProjection Renderer::Projection(Vec2 screenSize) const {
    const Camera* camera = MainCamera();
    return camera ? camera->ProjectionFor(screenSize) : ScreenProjection{{}, 5, screenSize};
}

std::optional<ScreenRect> Renderer::ScreenRectOf(const GameObject& object, Vec2 screenSize) const {
    const auto* spriteRenderer = object.GetComponent<SpriteRenderer>();
    if (!spriteRenderer || !spriteRenderer->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return BoundsOf(spriteRenderer->MakeDrawCommand(Projection(screenSize)));
}

void Renderer::Register(Renderable& renderable) {
    renderable.registrySlot_ = renderables_.size();
    renderables_.push_back(&renderable);
}

void Renderer::Unregister(Renderable& renderable) {
    const std::size_t slot = renderable.registrySlot_;
    // A renderable that is not registered may hold an old or default slot, so the entry must point
    // back to it before anything is removed.
    if (slot >= renderables_.size() || renderables_[slot] != &renderable) {
        return;
    }
    // Swap with the last entry: the order is restored by the next sort.
    renderables_[slot] = renderables_.back();
    // If the renderable is itself the last entry, both assignments change nothing and pop_back
    // removes it.
    renderables_[slot]->registrySlot_ = slot;
    renderables_.pop_back();
}

void Renderer::RegisterCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void Renderer::UnregisterCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

void Renderer::SortRenderables() {
    // Sorting orders rarely change between frames: most frames only confirm the order.
    if (std::is_sorted(renderables_.begin(), renderables_.end(), DrawsBefore)) {
        return;
    }
    std::sort(renderables_.begin(), renderables_.end(), DrawsBefore);
    // Sorting moves the pointers only, so the slots are renumbered for Unregister to find them.
    for (std::size_t slot = 0; slot < renderables_.size(); ++slot) {
        renderables_[slot]->registrySlot_ = slot;
    }
}

}  // namespace engine
