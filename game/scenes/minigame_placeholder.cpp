/*
 * Puts together a holding screen for a mini-game from one title key: a canvas, a dark background,
 * two labels and a back button. Nothing here keeps state or updates; once the screen is built, its
 * one piece of behaviour is the button's listener, which changes to the menu scene.
 */
#include "game/scenes/minigame_placeholder.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/constants.h"
#include "game/core/level_manager.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"
#include "game/scenes/screen_decor.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
using engine::GameObject;

void BuildMinigamePlaceholder(engine::Scene& scene, const ScreenTexts& texts, std::string_view titleKey) {
    // Order 10 keeps this canvas below the notices (50) and the loading screen (100), so both can
    // cover it.
    GameObject* canvas = ui::MakeCanvas(scene, "Placeholder", 10);
    ui::Filling(*canvas, "Background")->AddComponent<engine::Image>(nullptr, palette::kWoodDark);
    screen_decor::AddLocalizedLabel(*canvas, "Title", {0.5f, 0.5f}, {0, 120}, {900, 80}, texts.Get(titleKey),
                                    56, palette::kCream)
        ->SetBold(true);
    screen_decor::AddLocalizedLabel(*canvas, "Coming", {0.5f, 0.5f}, {0, 20}, {900, 50},
                                    texts.Get("minigame.coming"), 30, palette::kCream);
    GameObject* back = ui::Anchored(*canvas, "BackButton", {0.5f, 0.5f}, {0, -100}, {260, 80});
    localized_widgets::AddButton(*back, texts.Get("menu.back"), palette::kAccent)
        ->onClick.AddPersistentListener([] { ChangeScene(Constants::MenuScreen); });
}

}  // namespace sarvoli
