/*
 * Ties the interface to the world's frame: input goes to the pointer router and the keyboard
 * focus, the Layout phase refreshes rectangles, and the renderer's overlay callback turns canvases
 * into draw commands. Layout is lazy: changes only leave requests, which UpdateLayout consumes
 * later, and drawing, raycasts and rectangle queries call it first so that they read current
 * geometry. A depth counter shuts out new requests and nested passes while a pass is running.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/approximate_text_measurer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/layout_component.h"
#include "engine/ui/layout_hash.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_tree.h"

namespace engine {

UiSystem::UiSystem(World& world)
    : world_(world),
      renderer_(world.Module<Renderer>()),
      measurer_(std::make_shared<ApproximateTextMeasurer>()),
      pointers_(std::make_unique<PointerRouter>(*this)),
      focus_(std::make_unique<KeyboardFocus>(*this)) {
    keyId_ = InputOf(world_).onKeyDown.Subscribe([this](Key key) { focus_->OnKey(key); });
    overlayId_ = renderer_.AddOverlay(
        kOverlayOrder, [this](DrawList& list, Vec2 screenSize) { AppendDrawCommands(list, screenSize); });
    inputHookId_ = world_.AddHook(FramePhase::Input, [this] {
        pointers_->Update(InputOf(world_));
        focus_->Update();
    });
    // Headless runs never draw, but tools still read element rectangles: lay out every frame regardless.
    renderHookId_ = world_.AddHook(FramePhase::Layout, [this] { UpdateLayout(); });
}

// The four callbacks capture `this`, so they are taken back here, before the members they use are
// destroyed. The renderer and the input system must still exist at this point.
UiSystem::~UiSystem() {
    renderer_.RemoveOverlay(overlayId_);
    world_.RemoveHook(inputHookId_);
    world_.RemoveHook(renderHookId_);
    InputOf(world_).onKeyDown.Unsubscribe(keyId_);
}

// The result refers to a member that is refilled in place, so it holds only until the next search.
// Keep a copy to use it across frames or across canvases being registered.
const std::vector<Canvas*>& UiSystem::Canvases() const {
    const std::int64_t frame = world_.time().frameCount;
    if (rootCanvasesFrame_ == frame) {
        return rootCanvases_;
    }
    rootCanvasesFrame_ = frame;
    std::vector<Canvas*>& canvases = rootCanvases_;
    canvases.clear();
    for (Canvas* canvas : canvases_) {
        // A nested canvas is reached by the walk from its root; listing it too would draw it
        // twice. One under a disabled root is left out as well, since its outermost canvas is not
        // itself.
        if (UiTree::RootCanvasOf(canvas->gameObject()) == canvas) {
            canvases.push_back(canvas);
        }
    }
    // World-space canvases go behind the others whatever their sort order: a world-space one with
    // order 50 has a key starting (0, 50), which sorts before a screen one with (1, -1). The
    // creation index settles ties, so equal orders do not flicker between frames.
    const auto drawKey = [](const Canvas* canvas) {
        return std::tuple{canvas->renderMode == CanvasRenderMode::WorldSpace ? 0 : 1, canvas->sortOrder,
                          canvas->CreationIndex()};
    };
    std::sort(canvases.begin(), canvases.end(),
              [&drawKey](const Canvas* a, const Canvas* b) { return drawKey(a) < drawKey(b); });
    return canvases;
}

ScreenProjection UiSystem::Projection() const {
    return Projection(InputOf(world_).ScreenSize());
}

ScreenProjection UiSystem::Projection(Vec2 screenSize) const {
    return renderer_.Projection(screenSize);
}

void UiSystem::AppendDrawCommands(DrawList& list, Vec2 screenSize) {
    UpdateLayout();
    // Tints go on after layout but before the walk, so a control's new state shows in this frame's
    // commands.
    ApplyStateTints();
    const ScreenProjection projection = Projection(screenSize);
    for (Canvas* canvas : Canvases()) {
        UiTree::Walk(*canvas, projection, [&list](const UiNode& node) {
            // Returning skips this element only. The walk still goes on to its children, which are
            // tested by their own bounds.
            if (node.clip && !node.VisibleBounds()) {
                return;  // scrolled out of its viewport
            }
            for (const Graphic* graphic : UiParts::Of(*node.object).graphics) {
                if (graphic->IsActiveAndEnabled()) {
                    graphic->AppendDrawCommands(node, list.commands);
                }
            }
        });
    }
    // Appended last, so the ring lies over all canvases.
    AppendFocusRing(list);
}

void UiSystem::AppendFocusRing(DrawList& list) {
    const Selectable* focused = focus_->Focused();
    const std::optional<ScreenRect> rect = focused ? ScreenRectOf(focused->gameObject()) : std::nullopt;
    if (!rect) {
        return;
    }
    // A thick dark ring with a light edge, so it shows on light and dark buttons alike.
    static const Sprite ring = [] {
        SpriteRecipe recipe;
        recipe.name = "focus ring";
        recipe.shape = ShapeKind::RoundedRectangle;
        recipe.fill = Color::Clear;
        recipe.outline = Color::FromRgba8(255, 214, 64);
        recipe.outlineWidth = 0.12f;
        recipe.cornerRadius = 0.3f;
        return MakeShapeSprite(std::move(recipe));
    }();
    // The margin is added on both sides of the visible rectangle: with x = 100 and w = 80 the
    // centre is 140 and the ring is 96 wide, reaching from 92 to 188.
    constexpr float kMargin = 8;
    DrawCommand command;
    command.sprite = ring;
    command.centre = {rect->x + rect->w / 2, rect->y + rect->h / 2};
    command.size = {rect->w + 2 * kMargin, rect->h + 2 * kMargin};
    list.commands.push_back(std::move(command));
}

// The checks come before UpdateLayout, so asking about a hidden element costs no layout pass. An
// element that passes them can still give nullopt when its scroll view clips it away entirely.
std::optional<ScreenRect> UiSystem::ScreenRectOf(const GameObject& object) {
    if (!object.ActiveInHierarchy() || !UiParts::Of(object).rectTransform) {
        return std::nullopt;
    }
    const Canvas* canvas = UiTree::RootCanvasOf(object);
    if (!canvas || !canvas->IsActiveAndEnabled() || !UiTree::CanvasesEnabled(object)) {
        return std::nullopt;
    }
    UpdateLayout();
    return UiTree::NodeOf(object, Projection()).VisibleBounds();
}

Selectable* UiSystem::SelectableAt(Vec2 screenPoint) {
    return pointers_->SelectableAt(screenPoint);
}

const GameObject* UiSystem::RaycastTopmost(Vec2 screenPoint) {
    UpdateLayout();
    const ScreenProjection projection = Projection();
    // The first enabled raycast graphic decides, because the hit test is made on the element's
    // node and not on the single graphic; further graphics would give the same answer.
    const auto takesTheFinger = [screenPoint](const UiNode& node) {
        for (const Graphic* graphic : UiParts::Of(*node.object).graphics) {
            if (graphic->raycastTarget && graphic->IsActiveAndEnabled()) {
                return node.Contains(screenPoint);
            }
        }
        return false;
    };
    const std::vector<Canvas*>& canvases = Canvases();
    // Canvases are sorted back to front, so going through them in reverse makes the first hit the
    // one the player sees on top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const GameObject* hit = UiTree::FindTopmost(**canvas, projection, screenPoint, takesTheFinger)) {
            return hit;
        }
    }
    return nullptr;
}

void UiSystem::SetTextMeasurer(std::shared_ptr<ITextMeasurer> measurer) {
    measurer_ = measurer ? std::move(measurer) : std::make_shared<ApproximateTextMeasurer>();
    MarkLayoutDirty();
}

void UiSystem::SetTextScale(float scale) {
    constexpr float kSmallest = 0.5f;
    constexpr float kLargest = 3;
    textScale_ = std::clamp(scale, kSmallest, kLargest);
    MarkLayoutDirty();
}

void UiSystem::MarkLayoutDirty() {
    // Sizes written by a running pass come back through here; recording them would make each pass
    // ask for another.
    if (layoutPassDepth_ == 0) {
        layoutDirty_ = true;
    }
}

void UiSystem::MarkLayoutDirty(const GameObject& changed) {
    if (layoutPassDepth_ > 0) {
        return;
    }
    // Requests are gathered by root canvas without duplicates: ten texts changed under one canvas
    // leave one entry and cause one rebuild.
    const Canvas* canvas = UiTree::RootCanvasOf(changed);
    if (!canvas) {
        layoutDirty_ = true;
    } else if (std::ranges::find(dirtyCanvases_, canvas) == dirtyCanvases_.end()) {
        dirtyCanvases_.push_back(canvas);
    }
}

void UiSystem::LayoutChanged(World& world) {
    if (auto* ui = world.FindModule<UiSystem>()) {
        ui->MarkLayoutDirty();
    }
}

void UiSystem::LayoutChanged(const GameObject& changed) {
    if (auto* ui = changed.world().FindModule<UiSystem>()) {
        ui->MarkLayoutDirty(changed);
    }
}

// The address is hashed along with the size, so swapping one canvas for another of equal size also
// counts as a change.
std::size_t UiSystem::CanvasSizesHash() const {
    LayoutHash hash;
    for (const Canvas* canvas : Canvases()) {
        const Vec2 size = canvas->Size();
        hash.Add(canvas);
        hash.Add(size.x);
        hash.Add(size.y);
    }
    return hash.Value();
}

bool UiSystem::WatchedLayoutChanged() {
    bool changed = false;
    for (LayoutComponent* component : layoutComponents_) {
        changed = component->TakeSettingsChange() || changed;  // every one remembers its current settings
    }
    const std::size_t sizes = CanvasSizesHash();
    // The new hash is stored even if a component had already reported a change, otherwise the same
    // resize would cause a second full pass on the next call.
    changed = changed || sizes != canvasSizesHash_;
    canvasSizesHash_ = sizes;
    return changed;
}

void UiSystem::UpdateLayout() {
    if (layoutPassDepth_ > 0) {
        return;
    }
    // WatchedLayoutChanged must stay the first operand. Behind a true layoutDirty_ it would be
    // skipped, and the settings it did not record would set off another full pass later.
    const bool everything = WatchedLayoutChanged() || layoutDirty_;
    if (!everything && dirtyCanvases_.empty()) {
        return;
    }
    // Requests are cleared before rebuilding, so one that arrives during the loop outside a
    // Begin/End pair is kept for the next call.
    layoutDirty_ = false;
    const std::vector<const Canvas*> dirty = std::move(dirtyCanvases_);
    dirtyCanvases_.clear();
    for (const Canvas* canvas : Canvases()) {
        // Entries of `dirty` are compared by address and never dereferenced, so one left by a
        // canvas that has since been destroyed does no harm.
        if (everything || std::ranges::find(dirty, canvas) != dirty.end()) {
            LayoutRebuilder::Rebuild(canvas->gameObject());
        }
    }
}

void UiSystem::ApplyStateTints() {
    for (const Selectable* selectable : selectables_) {
        selectable->ApplyStateTint();
    }
}

void UiSystem::Register(Canvas& canvas) {
    canvases_.push_back(&canvas);
    rootCanvasesFrame_ = -1;
    MarkLayoutDirty();
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    // The cached root list may still hold this canvas, so it has to be searched again even within
    // the same frame.
    rootCanvasesFrame_ = -1;
    MarkLayoutDirty();
}

void UiSystem::Register(Selectable& selectable) {
    selectables_.push_back(&selectable);
}

void UiSystem::Unregister(Selectable& selectable) {
    // Erasing keeps the order of the rest, which Selectables() promises to its callers.
    std::erase(selectables_, &selectable);
}

void UiSystem::Register(LayoutComponent& component) {
    layoutComponents_.push_back(&component);
    MarkLayoutDirty();
}

void UiSystem::Unregister(LayoutComponent& component) {
    std::erase(layoutComponents_, &component);
    MarkLayoutDirty();
}

}  // namespace engine
