#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/button_helper.h"
#include "game/core/save_at_start.h"
#include "game/presentation/localized_label.h"
#include "game/presentation/wallet_line.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/screen_decor.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
using engine::GameObject;

void BuildMenuScene(engine::Scene& scene, const GameAssets& assets) {
    const ScreenTexts& texts = assets.screens;
    scene.CreateObject("SaveAtStart")->AddComponent<SaveAtStart>();

    GameObject* canvas = ui::MakeCanvas(scene, "Canvas");
    screen_decor::AddStallBackdrop(*canvas);
    auto* buttons = canvas->AddComponent<ButtonHelper>();

    screen_decor::AddLocalizedLabel(*canvas, "Title", {0.5f, 1}, {0, -130}, {900, 90},
                                    texts.Get("menu.title"), 64, palette::kInk)
        ->SetBold(true);
    GameObject* wallet = ui::Anchored(*canvas, "Wallet", {0.5f, 1}, {0, -215}, {900, 60});
    ui::AddLabel(*wallet, "", 36, palette::kWoodDark);
    wallet->AddComponent<WalletLine>();
    screen_decor::AddLocalizedLabel(*canvas, "ComingSoon", {0.5f, 0.5f}, {0, 0}, {900, 60},
                                    texts.Get("menu.levelsSoon"), 30, palette::kInk);

    GameObject* back = ui::Anchored(*canvas, "BackButton", {0.5f, 0}, {0, 75}, {300, 88});
    ui::AddButton(*back, Localized(texts.Get("menu.back")), palette::kAccent, engine::Color::White, 34)
        ->onClick.AddPersistentListener([buttons] { buttons->BackToTitleScreen(); });
    back->Find("Label")->AddComponent<LocalizedLabel>(texts.Get("menu.back"));
}

}  // namespace sarvoli
