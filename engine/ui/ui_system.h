#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/description.h"
#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen_projection.h"
#include "engine/ui/text_measurer.h"

namespace engine {

class Canvas;
class GameObject;
class KeyboardFocus;
class LayoutComponent;
class PointerRouter;
class Renderer;
class Selectable;
class World;

// The interface layer of a world (`world.Module<UiSystem>()`). It
// - draws the canvases as an overlay of the Renderer, after the world sprites (see Canvas for the order);
// - routes fingers to buttons, sliders and scroll views in the Input phase, through the topmost raycast
//   target under the finger;
// - lays out layout groups and content-size fitters once per frame, in the Layout phase before drawing,
//   when something they depend on changed (texts, sizes, settings, children, the screen size);
// - measures texts through an ITextMeasurer (a deterministic approximation until the backend installs the
//   real font).
// Pixels are screen pixels at the input system's current ScreenSize(), origin top left, y down.
class UiSystem {
  public:
    // The Renderer's overlay order of the interface.
    static constexpr int kOverlayOrder = 100;

    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Screen pixels a finger must move before a scroll view starts following it.
    float dragThresholdPixels = 10;

    // The active root canvases of the loaded scenes, in drawing order (back to front). Found once a frame
    // (and again when a canvas comes or goes), so a canvas moved under another or given another sort order
    // takes its new place from the next frame's layout pass.
    const std::vector<Canvas*>& Canvases() const;
    ScreenProjection Projection() const;
    ScreenProjection Projection(Vec2 screenSize) const;

    // Appends every canvas's commands; the Renderer calls this as the interface overlay.
    void AppendDrawCommands(DrawList& list, Vec2 screenSize);
    // The visible part of an element's rectangle (cut by an enclosing scroll view), when it has a
    // RectTransform, is active and sits under an active, enabled canvas; nullopt otherwise.
    std::optional<ScreenRect> ScreenRectOf(const GameObject& object);
    // The topmost raycast target under a screen point (later in hierarchy and higher canvases on top), or
    // nullptr when the point is over no interface element.
    const GameObject* RaycastTopmost(Vec2 screenPoint);
    // The control a finger going down at a screen point would press: the nearest enabled one at or above
    // the topmost raycast target there; nullptr when there is none.
    Selectable* SelectableAt(Vec2 screenPoint);
    // The enabled controls, in the order they were enabled.
    const std::vector<Selectable*>& Selectables() const { return selectables_; }
    // The keyboard's focus over the buttons; it hears the keys from the input system itself.
    KeyboardFocus& Focus() { return *focus_; }

    ITextMeasurer& TextMeasurer() const { return *measurer_; }
    // Every text's size is multiplied by this (the player's text size: 1, 1.25, 1.5), as far as the text's
    // own rectangle has room for it (see TextSizes); layout groups and fitters are offered the full size.
    // Values below 0.5 or above 3 are clamped.
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale);
    // nullptr puts the approximate measurer back.
    void SetTextMeasurer(std::shared_ptr<ITextMeasurer> measurer);

    // Asks for a layout pass of every canvas before the next drawing or finger handling.
    void MarkLayoutDirty();
    // Asks for a layout pass of the root canvas holding `changed` only (of every canvas when it is under
    // none): a level has dozens of canvases, and a timer's text should not lay out the customers' bars.
    void MarkLayoutDirty(const GameObject& changed);
    // MarkLayoutDirty on the world's UiSystem if it has one (components call these from setters).
    static void LayoutChanged(World& world);
    static void LayoutChanged(const GameObject& changed);
    // Runs the layout pass when something asked for one or a watched layout setting changed.
    void UpdateLayout();

    // While a layout pass runs, the sizes it sets do not ask for another pass.
    void BeginLayoutPass() { ++layoutPassDepth_; }
    void EndLayoutPass() { --layoutPassDepth_; }

    // Registrations made by the components themselves while they are enabled; canvases and layout
    // components coming or going ask for a layout pass.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Selectable& selectable);
    void Unregister(Selectable& selectable);
    void Register(LayoutComponent& component);
    void Unregister(LayoutComponent& component);

  private:
    std::size_t CanvasSizesHash() const;
    bool WatchedLayoutChanged();
    void ApplyStateTints();
    void AppendFocusRing(DrawList& list);

    World& world_;
    Renderer& renderer_;
    std::shared_ptr<ITextMeasurer> measurer_;
    float textScale_ = 1;
    std::unique_ptr<PointerRouter> pointers_;
    std::unique_ptr<KeyboardFocus> focus_;
    SubscriptionId keyId_ = 0;
    SubscriptionId overlayId_ = 0;
    SubscriptionId inputHookId_ = 0;
    SubscriptionId renderHookId_ = 0;
    bool layoutDirty_ = true;
    std::vector<const Canvas*> dirtyCanvases_;  // root canvases asking for a pass of their own
    int layoutPassDepth_ = 0;
    std::size_t canvasSizesHash_ = 0;
    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> rootCanvases_;
    mutable std::int64_t rootCanvasesFrame_ = -1;  // -1: to be found again
    std::vector<Selectable*> selectables_;
    std::vector<LayoutComponent*> layoutComponents_;
};

}  // namespace engine
