/*
 * Turns a screen size into pixels per canvas unit, derives the canvas's size from that, and keeps
 * the canvas registered with the UiSystem while it is enabled. The scale is worked out anew on
 * each call, so a changed screen size needs no notification.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas::Canvas() : creationIndex_(++lastCreationIndex_) {}

float Canvas::ScaleFactorFor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const double logWidth = std::log2(screenSize.x / referenceResolution.x);
    const double logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Blending the logarithms gives the geometric mean: ratios of 2 and 0.5 at match 0.5 have logs
    // 1 and -1, so the factor is 2^0 = 1, where a plain average would give 1.25.
    return static_cast<float>(std::exp2(logWidth * (1 - match) + logHeight * match));
}

float Canvas::ScaleFactorFor(Vec2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return constantScaleFactor > 0 ? constantScaleFactor : 1;
    }
    return ScaleFactorFor(screenSize, referenceResolution, matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
    return ScaleFactorFor(InputOf(world()).ScreenSize());
}

Vec2 Canvas::Size() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const RectTransform* rect = UiParts::Of(gameObject()).rectTransform;
        return rect ? rect->SizeDelta() : Vec2{};
    }
    return InputOf(world()).ScreenSize() / ScaleFactor();
}

void Canvas::OnEnable() {
    world().Module<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    // The UiSystem may not exist here, and then there is nothing to unregister from.
    if (auto* ui = world().FindModule<UiSystem>()) {
        ui->Unregister(*this);
    }
}

}  // namespace engine
