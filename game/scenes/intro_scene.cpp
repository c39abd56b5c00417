/*
 * Builds the splash screen on one canvas: a plain dark background, a bowl picture, the game's name
 * as fixed text and a tagline that follows the language.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/screen_decor.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
using engine::GameObject;

void BuildIntroScene(engine::Scene& scene, const GameAssets& assets) {
    GameObject* canvas = ui::MakeCanvas(scene, "Splash", 10);
    ui::Filling(*canvas, "Background")->AddComponent<engine::Image>(nullptr, palette::kWoodDark);
    // Offsets count from the screen's centre with y upwards: the bowl sits 110 above it, the name
    // 40 below, the tagline 130 below.
    GameObject* bowl = ui::Anchored(*canvas, "Bowl", {0.5f, 0.5f}, {0, 110}, {180, 180});
    ui::AddPicture(*bowl, engine::MakeEmojiSprite("🍜"));
    GameObject* name = ui::Anchored(*canvas, "GameName", {0.5f, 0.5f}, {0, -40}, {900, 130});
    ui::AddLabel(*name, "Sarvoli", 120, palette::kCream)->SetBold(true);
    screen_decor::AddLocalizedLabel(*canvas, "Tagline", {0.5f, 0.5f}, {0, -130}, {900, 50},
                                    assets.screens.Get("intro.tagline"), 32, palette::kCream);
}

}  // namespace sarvoli
