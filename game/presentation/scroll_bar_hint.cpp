/*
 * Each late update sizes and places a thumb on its track from the heights of a scroll view and its
 * content, and hides the track when there is nothing to scroll.
 */
#include "game/presentation/scroll_bar_hint.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace sarvoli {

namespace {

constexpr float kShortestThumb = 24;

}  // namespace

void ScrollBarHint::LateUpdate() {
    engine::ScrollRect* view = scroll.Get();
    engine::RectTransform* bar = track.Get();
    engine::RectTransform* handle = thumb.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    if (!view || !bar || !handle || !content) {
        return;
    }
    const auto* viewRect = view->gameObject().GetComponent<engine::RectTransform>();
    const float shown = viewRect ? viewRect->Size().y : 0;
    const float whole = content->Size().y;
    const bool scrolls = whole > shown + 1;
    bar->gameObject().SetActive(scrolls);
    if (!scrolls) {
        return;
    }
    const float length = bar->Size().y;
    // With a track of 200 and a view of 300, content of 1200 gives 50, while content of 6000 gives
    // 10, which is raised to 24.
    const float thumbLength = std::max(kShortestThumb, length * shown / whole);
    // 1 is the top of the content in sight, 0 its bottom.
    const float position = std::clamp(view->VerticalNormalizedPosition(), 0.0f, 1.0f);
    handle->SetSize({handle->Size().x, thumbLength});
    // The thumb travels only the track left free: 200 less 50 at position 0.5 gives -75.
    handle->SetAnchoredPosition({0, -(1 - position) * (length - thumbLength)});
}

}  // namespace sarvoli
