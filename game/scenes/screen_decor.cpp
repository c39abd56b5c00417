/*
 * Puts the stall's scenery on a canvas and offers a shortcut for placing a translated label. The
 * backdrop consists of three pictures looked up by name in the art assets, each with a plain
 * colour to fall back on, so a screen can be built without its art. The elements are fixed in size
 * and tied to the centre, bottom and top of the canvas.
 */
#include "game/scenes/screen_decor.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"

namespace sarvoli::screen_decor {

namespace ui = engine::ui_builder;
using engine::GameObject;
using engine::Vec2;

namespace {

// The street's picture keeps its proportions and covers the whole screen, a little wider than it.
constexpr Vec2 kStreetSize{1362, 720};
constexpr float kAwningHeight = 77;
constexpr float kCounterHeight = 168;

// A picture stretched over its element; a plain colour when the assets name none.
void AddBackdropPicture(GameObject& element, const engine::Sprite& picture, engine::Color colour) {
    // White as the tint leaves a picture's own colours unchanged; without a picture the tint
    // itself becomes the visible fill.
    auto* image = element.AddComponent<engine::Image>(picture, picture ? engine::Color::White : colour);
    image->preserveAspect = false;
}

}  // namespace

void AddStallBackdrop(GameObject& canvas, const ArtAssets& art) {
    AddBackdropPicture(*ui::Anchored(canvas, "Sky", {0.5f, 0.5f}, {}, kStreetSize),
                       ArtAssets::Find(art.streets, "Day"), palette::kSky);
    GameObject* counter = ui::Anchored(canvas, "Counter", {0.5f, 0}, {0, 0}, {1280, kCounterHeight});
    // With the pivot on the lower edge and no offset, the counter covers 0 to 168 from the bottom.
    // A centred pivot would push half of it, 84, off the canvas.
    counter->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0});
    AddBackdropPicture(*counter, ArtAssets::Find(art.stall, "board"), palette::kWood);
    GameObject* awning = ui::Anchored(canvas, "Awning", {0.5f, 1}, {}, {1280, kAwningHeight});
    // The awning mirrors this at the top: pivoted on its upper edge, it hangs 77 down from the
    // canvas's top.
    awning->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
    AddBackdropPicture(*awning, ArtAssets::Find(art.stall, "awning"), palette::kAccent);
}

engine::Text* AddLocalizedLabel(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size,
                                const LocalizedText& text, float fontSize, engine::Color color) {
    return localized_widgets::AddLabel(*ui::Anchored(parent, std::move(name), anchor, offset, size), text,
                                       fontSize, color);
}

}  // namespace sarvoli::screen_decor
