/*
 * Checks laid out labels for text that leaves its room or covers a sibling's text, and words each
 * finding as a line. It brings the layout up to date, then walks the active canvases once, noting
 * every visited element's screen bounds and the box of each visible text. Only after that does it
 * compare, so a parent's bounds are at hand whatever the order of the walk. All comparisons are
 * made in screen pixels.
 */
#include "engine/ui/text_fit_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_sizes.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

// Screen pixels. It works in the lenient direction in both tests: a box may stick out by this
// much, and an overlap must exceed it.
constexpr float kSlack = 1;

struct PlacedText {
    const GameObject* object;
    const GameObject* parent;
    ScreenRect own;  // the element's rectangle
    ScreenRect box;  // its lines
};

// Takes all four corners, since a rotated element's extremes can be at any of them: at scale 1, a
// 100 by 20 rectangle turned a quarter becomes 20 by 100. Sorting by minimum and maximum also
// absorbs the flip between the element's upward y and the screen's downward y.
ScreenRect BoundsOf(const UiNode& node, const UiRect& rect) {
    const std::array<Vec2, 4> corners{
        node.ScreenPoint(rect.Min()), node.ScreenPoint({rect.x, rect.y + rect.height}),
        node.ScreenPoint(rect.Max()), node.ScreenPoint({rect.x + rect.width, rect.y})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2 corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    const ScreenRect both = Intersect(a, b);
    // Both sides must exceed the slack, so boxes that merely share an edge, or a strip one pixel
    // wide, do not count.
    return both.w > kSlack && both.h > kSlack;
}

std::string PathOf(const GameObject* object) {
    if (!object) {
        return "?";
    }
    std::string path = object->Name();
    for (const GameObject* up = object->Parent(); up; up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

std::string Format(const ScreenRect& rect) {
    return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.x, rect.y, rect.w, rect.h);
}

}  // namespace

std::vector<TextFitProblem> FindTextFitProblems(World& world) {
    UiSystem& ui = world.Module<UiSystem>();
    TextSizes& sizes = world.Module<TextSizes>();
    // Must come before the walk, which reads the rectangles this computes.
    ui.UpdateLayout();
    const ScreenProjection projection = ui.Projection();
    std::map<const GameObject*, ScreenRect> elements;
    std::vector<PlacedText> texts;
    for (Canvas* canvas : ui.Canvases()) {
        UiTree::Walk(*canvas, projection, [&](const UiNode& node) {
            // Recorded before the text test, because most parents looked up later may hold no text
            // themselves.
            elements[node.object] = node.ScreenBounds();
            const Text* text = node.object->GetComponent<Text>();
            // Hidden, fully transparent and empty texts are left out, and so is a text on a root
            // object, which has no parent to be measured against.
            if (text && text->IsActiveAndEnabled() && node.alpha > 0 && !text->GetText().empty() &&
                node.object->Parent()) {
                texts.push_back({node.object, node.object->Parent(), node.ScreenBounds(),
                                 BoundsOf(node, sizes.TextBox(*text))});
            }
        });
    }
    std::vector<TextFitProblem> problems;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& text = texts[i];
        const auto parent = elements.find(text.parent);
        // A label placed beside its parent on purpose (a wait beside its price button) has its own
        // rectangle for room instead.
        const bool besideParent = parent != elements.end() && !Inside(text.own, parent->second);
        // With a parent spanning x from 0 to 100, a label at 10 to 90 gets the parent as room,
        // while one at 110 to 150 gets its own rectangle. A label only partly outside, say 90 to
        // 150, is treated like the latter.
        const ScreenRect room = parent == elements.end() || besideParent ? text.own : parent->second;
        if (!Inside(text.box, room)) {
            problems.push_back({text.object,
                                besideParent || parent == elements.end() ? text.object : text.parent, false,
                                text.box, room});
        }
        // Starting after i reports each pair once, under the text walked first. This runs even
        // when the text already ran out of its room, so one text can yield several problems.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].parent == text.parent && Overlap(text.box, texts[j].box)) {
                problems.push_back({text.object, texts[j].object, true, text.box, texts[j].box});
            }
        }
    }
    return problems;
}

// Reads names through the raw pointers in the problem, so it has to be called while those objects
// still exist.
std::string DescribeTextFitProblem(const TextFitProblem& problem) {
    return fmt::format("{}: its box {} {} {} {}", PathOf(problem.text), Format(problem.box),
                       problem.overlap ? "covers the text of" : "runs out of", PathOf(problem.other),
                       Format(problem.otherBox));
}

}  // namespace engine
