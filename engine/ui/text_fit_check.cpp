/*
 * Checks laid-out labels for text that spills out of its room or covers a sibling's text. A first
 * pass walks the canvases, recording the screen bounds of the visited elements and the line box of
 * each shown text. A second pass compares those boxes, so looking up a parent does not depend on
 * the walk order. DescribeTextFitProblem turns one result into a readable sentence.
 */
#include "engine/ui/text_fit_check.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_check_geometry.h"
#include "engine/ui/text.h"
#include "engine/ui/text_sizes.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

struct PlacedText {
    const GameObject* object;
    const GameObject* parent;
    ScreenRect own;  // the element's rectangle
    ScreenRect box;  // its lines
};

// Each edge may stick out by the slack: with a slack of 1, an inner span from -1 to 101 still fits
// an outer span from 0 to 100, but one ending at 102 does not.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x - kLayoutSlack && inner.y >= outer.y - kLayoutSlack &&
           inner.x + inner.w <= outer.x + outer.w + kLayoutSlack &&
           inner.y + inner.h <= outer.y + outer.h + kLayoutSlack;
}

}  // namespace

std::vector<TextFitProblem> FindTextFitProblems(World& world) {
    UiSystem& ui = world.Module<UiSystem>();
    TextSizes& sizes = world.Module<TextSizes>();
    // Must run before the walk, which reads the rectangles that layout produces.
    ui.UpdateLayout();
    const ScreenProjection projection = ui.Projection();
    std::map<const GameObject*, ScreenRect> elements;
    std::vector<PlacedText> texts;
    for (Canvas* canvas : ui.Canvases()) {
        UiTree::Walk(*canvas, projection, [&](const UiNode& node) {
            elements[node.object] = node.ScreenBounds();
            const Text* text = node.object->GetComponent<Text>();
            // Fully transparent texts are skipped, and so is a text on an object without a parent,
            // which has no siblings or outer room to compare with.
            if (text && text->IsActiveAndEnabled() && node.alpha > 0 && !text->GetText().empty() &&
                node.object->Parent()) {
                texts.push_back({node.object, node.object->Parent(), node.ScreenBounds(),
                                 ScreenBoundsOf(node, sizes.TextBox(*text))});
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
        // With a parent spanning 0 to 100 and a label rectangle spanning 110 to 150, the label's
        // own 40 units are its room.
        const ScreenRect room = parent == elements.end() || besideParent ? text.own : parent->second;
        if (!Inside(text.box, room)) {
            problems.push_back({text.object,
                                besideParent || parent == elements.end() ? text.object : text.parent, false,
                                text.box, room});
        }
        // Starting at i + 1 reports each overlapping pair once, under the text collected first.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[j].parent == text.parent && OverlapsBeyondSlack(text.box, texts[j].box)) {
                problems.push_back({text.object, texts[j].object, true, text.box, texts[j].box});
            }
        }
    }
    return problems;
}

std::string DescribeTextFitProblem(const TextFitProblem& problem) {
    return fmt::format("{}: its box {} {} {} {}", ObjectPathText(problem.text), FormatScreenRect(problem.box),
                       problem.overlap ? "covers the text of" : "runs out of", ObjectPathText(problem.other),
                       FormatScreenRect(problem.otherBox));
}

}  // namespace engine
