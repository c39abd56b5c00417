/*
 * Wires the menu's bonus stage button and the offer panel. The button is built on the caller's
 * menu canvas and passes its click to PlayBonusStage, while the offer gets a canvas of its own
 * whose BonusStageNotif holds the message and the panel. Taking the offer calls CheckToken;
 * putting it off merely hides the panel. The listeners capture plain pointers to objects built
 * alongside the buttons, so such an object must not be destroyed while its button can still be
 * clicked.
 */
#include "game/scenes/bonus_stage_entries.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/minigames/bonus_stage_notif.h"
#include "game/minigames/play_bonus_stage.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/shop/button_disabler.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;

// Over the menu and its shop panels (40), under the bonus panel (45) that the offer's video opens.
constexpr int kOfferCanvasOrder = 42;

void BuildBonusStageButton(GameObject& menuCanvas, const ScreenTexts& texts) {
    // Under the shop's card on the right, above the shop row.
    GameObject* object = ui::Anchored(menuCanvas, "PlayBonusStage", {1, 1}, {-20, -482}, {240, 64});
    // Comes before the ButtonDisabler below, whose list takes the Image found on this same object
    // by GetComponent.
    engine::Button* button =
        localized::AddButton(*object, texts.Get("menu.bonusStage"), palette::kAccent, 24);
    GameObject* picture = ui::Element(*object, "Picture", {-56, 8}, {48, 48});
    engine::Image* wheelPicture = ui::AddPicture(*picture, engine::MakeEmojiSprite("🎡"));
    // The label is not faded with the pictures: the disabled button darkens it instead, so it still reads.
    object->AddComponent<ButtonDisabler>(
        std::vector<engine::WeakRef<engine::Image>>{object->GetComponent<engine::Image>(), wheelPicture},
        std::vector<engine::WeakRef<engine::Text>>{});
    auto* entry = object->AddComponent<PlayBonusStage>();
    button->onClick.AddPersistentListener([entry] { entry->PlayBonusLevel(); });
}

void BuildOfferPanel(engine::Scene& scene, const GameAssets& assets) {
    const ScreenTexts& texts = assets.screens;
    GameObject* canvas = ui::MakeCanvas(scene, "BonusStageOffer", kOfferCanvasOrder);
    auto* offer = canvas->AddComponent<BonusStageNotif>();
    offer->messageAsk = assets.wheel.messageAsk;
    GameObject* shade = ui::Filling(*canvas, "BonusStagePanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    // The component sits on the canvas and is handed this child, so hiding the panel leaves the
    // component's own object active.
    offer->bonusStagePanel = shade;
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, {620, 380});
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kPaper);
    // Centred on the card by hand: (620 - 100) / 2 = 260. A change of either width needs a new
    // offset.
    GameObject* picture = ui::Element(*card, "Picture", {260, 20}, {100, 100});
    ui::AddPicture(*picture, engine::MakeEmojiSprite("🎡"))->preserveAspect = true;
    GameObject* message = ui::Element(*card, "Message", {40, 130}, {540, 120});
    localized::AddLabel(*message, texts.Get("menu.bonusStageOffer"), 28, palette::kInk)->SetWrap(true);
    // The two buttons are 220 wide and centred 130 to either side of the middle, which leaves 260
    // - 220 = 40 between them.
    GameObject* take = ui::Anchored(*card, "TakeOfferButton", {0.5f, 0}, {-130, 60}, {220, 72});
    localized::AddButton(*take, texts.Get("menu.bonusStageTake"), palette::kGreen)
        ->onClick.AddPersistentListener([offer] { offer->CheckToken(); });
    GameObject* later = ui::Anchored(*card, "LaterButton", {0.5f, 0}, {130, 60}, {220, 72});
    localized::AddButton(*later, texts.Get("menu.bonusStageLater"), palette::kMuted)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    // The back key declines the offer as "Later" does.
    CloseOnBackKey(*shade);
}

}  // namespace

void BuildBonusStageEntries(engine::Scene& scene, GameObject& menuCanvas, const GameAssets& assets) {
    BuildBonusStageButton(menuCanvas, assets.screens);
    BuildOfferPanel(scene, assets);
}

}  // namespace sarvoli
