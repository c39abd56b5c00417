#include "engine/ui/text_sizes.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/text_alignment.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Enough for every text of a few screens; past it the remembered answers start over.
constexpr std::size_t kMostRemembered = 4096;

float WrapWidth(const Text& text, float width) {
    // A zero width would mean "no wrapping" to the measurer; a box squeezed to nothing wraps at every
    // character instead.
    return text.Wrap() ? std::max(width, 0.001f) : 0;
}

}  // namespace

bool TextSizes::Fits(const Text& text, float fontSize, Vec2 room) const {
    // Half a canvas unit of slack: measurements of the same text at the same size differ in the last bits.
    constexpr float kSlack = 0.5f;
    // Fonts are drawn at whole pixels, rounded to the nearest: a grown size must leave room for a whole
    // canvas unit more (half a pixel on screens down to half the reference size), or the drawn lines
    // could break where the measured ones did not.
    constexpr float kRounding = 1;
    const Vec2 size = world_.Module<UiSystem>().TextMeasurer().Measure(text.GetText(), fontSize + kRounding,
                                                                       text.Bold(), WrapWidth(text, room.x));
    return size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

float TextSizes::LargestFitting(const Text& text, float wanted, Vec2 room) const {
    if (Fits(text, wanted, room)) {
        return wanted;
    }
    // Halving the interval six times finds the size to within 1/64 of the enlargement, under a canvas unit.
    constexpr int kSteps = 6;
    float low = text.FontSize();
    float high = wanted;
    for (int step = 0; step < kSteps; ++step) {
        const float middle = (low + high) / 2;
        (Fits(text, middle, room) ? low : high) = middle;
    }
    return low;
}

float TextSizes::ShownFontSize(const Text& text) {
    const float scale = world_.Module<UiSystem>().TextScale();
    const RectTransform* rect = UiParts::Of(text.gameObject()).rectTransform;
    if (scale <= 1 || !rect || text.GetText().empty()) {
        return text.FontSize() * scale;
    }
    const void* measurer = &world_.Module<UiSystem>().TextMeasurer();
    const Vec2 room = rect->Rect().Size();
    auto found = fits_.find(&text);
    if (found == fits_.end() || found->second.measurer != measurer || found->second.words != text.GetText() ||
        found->second.fontSize != text.FontSize() || found->second.scale != scale ||
        found->second.bold != text.Bold() || found->second.wrap != text.Wrap() ||
        found->second.room != room) {
        if (fits_.size() >= kMostRemembered) {
            fits_.clear();
        }
        const Fit fit{measurer,
                      text.GetText(),
                      text.FontSize(),
                      scale,
                      text.Bold(),
                      text.Wrap(),
                      room,
                      LargestFitting(text, text.FontSize() * scale, room)};
        found = fits_.insert_or_assign(&text, fit).first;
    }
    return found->second.shown;
}

UiRect TextSizes::TextBox(const Text& text) {
    const RectTransform* rect = UiParts::Of(text.gameObject()).rectTransform;
    const UiRect own = rect ? rect->Rect() : UiRect{};
    const Vec2 lines = world_.Module<UiSystem>().TextMeasurer().Measure(
        text.GetText(), ShownFontSize(text), text.Bold(), WrapWidth(text, own.width));
    const Vec2 align = AlignmentOf(text.alignment);
    // Screen alignment runs top to bottom; the element's space runs bottom to top.
    const float top = own.y + own.height - (own.height - lines.y) * align.y;
    return {own.x + (own.width - lines.x) * align.x, top - lines.y, lines.x, lines.y};
}

}  // namespace engine
