#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/core/start_screen.h"
#include "game/presentation/audio_trigger.h"
#include "game/presentation/localized_label.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/privacy_dialog.h"
#include "game/scenes/audio_player.h"
#include "game/scenes/games_service_parts.h"
#include "game/scenes/palette.h"
#include "game/scenes/privacy_dialog_builder.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/screen_decor.h"
#include "game/session/session.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
using engine::GameObject;

namespace {

constexpr engine::Color kPlate = engine::Color::FromRgba8(255, 246, 229, 215);

}  // namespace

void BuildTitleScene(engine::Scene& scene, const GameAssets& assets) {
    const ScreenTexts& texts = assets.screens;
    auto* music = scene.CreateObject("MenuMusic")->AddComponent<AudioTrigger>();
    music->index = kMenuMusicTrack;
    music->playMusicOnStart = true;
    // The privacy question first; the games service's questions once it is answered or closed.
    Session& session = SessionOf(scene.world());
    AddFirstStartCheck(scene, [&session] { return PrivacyDialog::Shown(session); });

    GameObject* canvas = ui::MakeCanvas(scene, "Canvas");
    screen_decor::AddStallBackdrop(*canvas, assets.art);
    auto* screen = canvas->AddComponent<StartScreen>([&session] { PrivacyDialog::Show(session); });

    // The stall itself, the Mirot cart: above the name's line box, below the awning.
    GameObject* picture = ui::Anchored(*canvas, "Picture", {0.5f, 0.5f}, {0, 195}, {204, 170});
    ui::AddPicture(*picture, ArtAssets::Find(assets.art.title, "cart"));
    // The name and the tagline stand on a light plate, which keeps them readable over the street.
    GameObject* plate = ui::Anchored(*canvas, "NamePlate", {0.5f, 0.5f}, {0, -5}, {980, 230});
    ui::AddPicture(*plate, ui::RoundedBox(engine::Color::White, 0.25f), kPlate)->preserveAspect = false;
    // Tall enough for the name's whole line box, clear of the tagline below at every text size.
    GameObject* name = ui::Anchored(*plate, "GameName", {0.5f, 0.5f}, {0, 35}, {900, 140});
    ui::AddLabel(*name, "Sarvoli", 110, palette::kInk)->SetBold(true);
    screen_decor::AddLocalizedLabel(*plate, "Tagline", {0.5f, 0.5f}, {0, -67}, {900, 54},
                                    texts.Get("title.tagline"), 34, palette::kWoodDark);

    GameObject* start = ui::Anchored(*canvas, "StartButton", {0.5f, 0}, {0, 75}, {320, 96});
    localized_widgets::AddButton(*start, texts.Get("title.start"), palette::kGreen, 40)
        ->onClick.AddPersistentListener([screen] { screen->StartGame(); });

    GameObject* privacy = ui::Anchored(*canvas, "PrivacyButton", {0, 0}, {130, 40}, {220, 56});
    ui::AddButton(*privacy, Localized(SessionOf(privacy->world()), texts.Get("title.privacy")),
                  palette::kWoodDark, palette::kCream, 24)
        ->onClick.AddPersistentListener([screen] { screen->ShowPrivacySetting(); });
    privacy->Find("Label")->AddComponent<LocalizedLabel>(texts.Get("title.privacy"));
    BuildPrivacyDialog(scene, texts);
}

}  // namespace sarvoli
