/*
 * Finds interface elements that collide on the screen and words the findings. FindLayoutOverlaps
 * walks the canvases once and sorts what is visible into controls, texts and pictures; one object
 * may land in several lists. Two passes then compare control with control and text with picture,
 * appending to one result, so control overlaps come first. The results point at live objects
 * without owning them and must be used before those objects are destroyed.
 */
#include "engine/ui/layout_overlap_check.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_check_geometry.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_sizes.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

namespace engine {

namespace {

struct PlacedControl {
    const GameObject* object;
    ScreenRect box;
};

struct PlacedText {
    const GameObject* object;
    ScreenRect box;  // its lines
};

struct PlacedPicture {
    const GameObject* object;
    ScreenRect box;
};

// An object counts as within itself. FindTextsOnPictures relies on this to leave out a picture on
// the text's own object as well as those below it.
bool Within(const GameObject& inner, const GameObject& outer) {
    for (const GameObject* up = &inner; up; up = up->Parent()) {
        if (up == &outer) {
            return true;
        }
    }
    return false;
}

// Disabled selectables are passed over, so an object whose selectables are all off is no control
// and ControlAt goes on to its parent.
const Selectable* ActiveSelectable(const GameObject& object) {
    for (const Selectable* selectable : UiParts::Of(object).selectables) {
        if (selectable->IsActiveAndEnabled()) {
            return selectable;
        }
    }
    return nullptr;
}

// The control a finger at `point` would press: the nearest one at or above the topmost raycast target.
const GameObject* ControlAt(UiSystem& ui, Vec2 point) {
    for (const GameObject* object = ui.RaycastTopmost(point); object; object = object->Parent()) {
        if (ActiveSelectable(*object)) {
            return object;
        }
    }
    return nullptr;
}

bool IsPicture(const Image& image) {
    return image.sprite &&
           (image.sprite->kind == SpriteRecipe::Kind::Emoji ||
            image.sprite->kind == SpriteRecipe::Kind::Image || image.sprite->kind == SpriteRecipe::Kind::Art);
}

void FindControlOverlaps(UiSystem& ui, const std::vector<PlacedControl>& controls,
                         std::vector<LayoutOverlap>& found) {
    std::vector<PlacedControl> reachable;
    for (const PlacedControl& control : controls) {
        // This is the centre of the visible part, so a control that is partly clipped is tested
        // where it still shows.
        const Vec2 centre{control.box.x + control.box.w / 2, control.box.y + control.box.h / 2};
        // A control whose centre is covered by another control, even one nested inside it, drops
        // out here.
        if (ControlAt(ui, centre) == control.object) {
            reachable.push_back(control);
        }
    }
    for (std::size_t i = 0; i < reachable.size(); ++i) {
        // Starting at i + 1 reports each pair once and never pairs a control with itself.
        for (std::size_t j = i + 1; j < reachable.size(); ++j) {
            const PlacedControl& a = reachable[i];
            const PlacedControl& b = reachable[j];
            if (!Within(*a.object, *b.object) && !Within(*b.object, *a.object) &&
                OverlapsBeyondSlack(a.box, b.box)) {
                found.push_back({LayoutOverlapKind::Controls, a.object, b.object, a.box, b.box});
            }
        }
    }
}

// A text's neighbours are its siblings and what they hold, not its parent's own picture.
void FindTextsOnPictures(const std::vector<PlacedText>& texts, const std::vector<PlacedPicture>& pictures,
                         std::vector<LayoutOverlap>& found) {
    for (const PlacedText& text : texts) {
        // Never null: FindLayoutOverlaps collects only texts that have a parent.
        const GameObject* parent = text.object->Parent();
        for (const PlacedPicture& picture : pictures) {
            // In a row holding an icon and a label, the label is checked against the icon, but not
            // against the row's own picture or a picture below the label. Pictures outside the row
            // are not compared.
            if (picture.object != parent && Within(*picture.object, *parent) &&
                !Within(*picture.object, *text.object) && OverlapsBeyondSlack(text.box, picture.box)) {
                found.push_back(
                    {LayoutOverlapKind::TextOnPicture, text.object, picture.object, text.box, picture.box});
            }
        }
    }
}

}  // namespace

std::vector<LayoutOverlap> FindLayoutOverlaps(World& world) {
    UiSystem& ui = world.Module<UiSystem>();
    TextSizes& sizes = world.Module<TextSizes>();
    // Layout has to be current before the walk, or the boxes could predate the latest change of a
    // setting or text.
    ui.UpdateLayout();
    const ScreenProjection projection = ui.Projection();
    std::vector<PlacedControl> controls;
    std::vector<PlacedText> texts;
    std::vector<PlacedPicture> pictures;
    for (Canvas* canvas : ui.Canvases()) {
        UiTree::Walk(*canvas, projection, [&](const UiNode& node) {
            const std::optional<ScreenRect> visible = node.VisibleBounds();
            if (!visible || node.alpha <= 0) {
                return;
            }
            if (ActiveSelectable(*node.object)) {
                controls.push_back({node.object, *visible});
            }
            const Text* text = node.object->GetComponent<Text>();
            if (text && text->IsActiveAndEnabled() && !text->GetText().empty() && node.object->Parent()) {
                // Measures the box of the lines, not the element's rectangle, so a short text in a
                // wide element does not clash through its empty part. Clipping to the visible
                // bounds leaves out lines that are cut off.
                texts.push_back(
                    {node.object, Intersect(ScreenBoundsOf(node, sizes.TextBox(*text)), *visible)});
            }
            if (const Image* image = UiParts::Of(*node.object).image;
                image && image->IsActiveAndEnabled() && IsPicture(*image) && image->color.a > 0) {
                pictures.push_back({node.object, *visible});
            }
        });
    }
    std::vector<LayoutOverlap> found;
    FindControlOverlaps(ui, controls, found);
    FindTextsOnPictures(texts, pictures, found);
    return found;
}

std::string DescribeLayoutOverlap(const LayoutOverlap& overlap) {
    const char* what =
        overlap.kind == LayoutOverlapKind::Controls ? "overlaps the control" : "covers the picture";
    return fmt::format("{} {} {} {} {}", ObjectPathText(overlap.first), FormatScreenRect(overlap.firstBox),
                       what, ObjectPathText(overlap.second), FormatScreenRect(overlap.secondBox));
}

}  // namespace engine
