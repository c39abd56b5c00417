#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/description.h"
#include "engine/core/event.h"
#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_projection.h"

namespace engine {

class Camera;
class GameObject;
class Renderable;
class World;

// Collects everything to draw in one frame (a world module: `world.Module<Renderer>()`). The list is the
// main camera's clear colour, then the world sprites by sorting order through the main camera, then the
// overlays (the interface) in ascending overlay order. Screen sizes are in pixels.
class Renderer {
  public:
    using Overlay = std::function<void(DrawList&, Vec2 screenSize)>;

    explicit Renderer(World& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    DrawList BuildDrawList(Vec2 screenSize);
    // The same, into `list`, reusing its storage (the backend keeps one list across frames).
    void BuildDrawList(Vec2 screenSize, DrawList& list);
    // How many draw lists have been built.
    std::uint64_t BuildCount() const { return buildCount_; }

    // Overlays run after the world sprites, lower `order` first, equal orders in the order they were added.
    SubscriptionId AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(SubscriptionId id);

    // An enabled camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    Camera* MainCamera() const;
    // The main camera's projection; with no camera, a default one (orthographic size 5 at the origin).
    ScreenProjection Projection(Vec2 screenSize) const;

    // The axis-aligned screen rectangle of the object's SpriteRenderer (of its rotated box), when the
    // renderer is enabled on an active object.
    std::optional<ScreenRect> ScreenRectOf(const GameObject& object, Vec2 screenSize) const;

  private:
    friend class Camera;
    friend class Renderable;

    struct OverlayEntry {
        SubscriptionId id;
        int order;
        std::shared_ptr<Overlay> draw;
    };

    void Register(Renderable& renderable);
    void Unregister(Renderable& renderable);
    void RegisterCamera(Camera& camera);
    void UnregisterCamera(Camera& camera);
    void SortRenderables();

    std::vector<Renderable*> renderables_;
    std::vector<Camera*> cameras_;        // enabled cameras in the order they were enabled
    std::vector<OverlayEntry> overlays_;  // sorted by order, then id
    SubscriptionId lastOverlayId_ = 0;
    std::uint64_t buildCount_ = 0;
};

}  // namespace engine
