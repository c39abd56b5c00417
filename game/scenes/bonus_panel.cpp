/*
 * Builds the bonus panel on a canvas of its own, plus the button on the menu's canvas that opens
 * it. Small helpers make the widgets and hand back the pointers that the builder then passes to
 * BonusAds and BonusDisplay, so the widgets have to exist before those components are added. The
 * components sit on the canvas object while opening and closing concern the shade below it, which
 * covers the screen and carries the card. Button clicks reach BonusAds through listeners attached
 * once it has been created.
 */
#include "game/scenes/bonus_panel.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/bonus_ads.h"
#include "game/ads/bonus_display.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/session/session.h"
#include "game/shop/bonus_menu.h"
#include "game/shop/button_disabler.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the shop panels (40), under the notices (50).
constexpr int kBonusCanvasOrder = 45;
constexpr Vec2 kCardSize{760, 500};
// Two of these fill a row of the card: columns at 40 and 390 leave a gap of 20 and end at 720,
// which keeps a margin of 40 in the width of 760. Rows at 162 and 274 leave 16 between them.
constexpr Vec2 kVideoButtonSize{330, 96};

engine::Button* PanelButton(GameObject& card, std::string name, Vec2 topLeft, const LocalizedText& label,
                            Color colour) {
    GameObject* object = ui::Element(card, std::move(name), topLeft, kVideoButtonSize);
    engine::Button* button = localized::AddButton(*object, label, colour, 24);
    // The text is looked up by the child name "Label", so this depends on the name the button
    // helper gives its text. Wrapping lets a long translation run over several lines within the
    // button's width.
    object->Find("Label")->GetComponent<engine::Text>()->SetWrap(true);
    return button;
}

// A video button, whose picture and label grey out while the wait between videos runs.
engine::Button* VideoButton(GameObject& card, std::string name, Vec2 topLeft, const LocalizedText& label) {
    engine::Button* button = PanelButton(card, std::move(name), topLeft, label, palette::kAccent);
    GameObject& object = button->gameObject();
    // The disabler gets weak references to the button's own picture and label, so it doesn't keep
    // either of them alive.
    object.AddComponent<ButtonDisabler>(
        std::vector<engine::WeakRef<engine::Image>>{object.GetComponent<engine::Image>()},
        std::vector<engine::WeakRef<engine::Text>>{object.Find("Label")->GetComponent<engine::Text>()});
    return button;
}

// The token count: a ticket, what it is, and the number ("03").
engine::Text* TokenCount(GameObject& card, const ScreenTexts& texts) {
    GameObject* row = ui::Element(card, "BonusTokens", {40, 86}, {330, 56});
    row->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), palette::kCream);
    ui::AddPicture(*ui::Element(*row, "Icon", {8, 4}, {48, 48}), engine::MakeEmojiSprite("🎟️"));
    GameObject* label = ui::Element(*row, "Label", {60, 0}, {190, 56});
    localized::AddLabel(*label, texts.Get("bonus.tokens"), 22, palette::kInk, engine::TextAlign::Left);
    GameObject* value = ui::Element(*row, "BonusText", {250, 0}, {72, 56});
    // The starting text is a placeholder; the returned label goes to BonusDisplay as its
    // bonusText.
    engine::Text* text = ui::AddLabel(*value, "00", 32, palette::kWoodDark);
    text->SetBold(true);
    return text;
}

// The wait until the next video; shown only while it runs.
GameObject* AdWaitPanel(GameObject& card, const ScreenTexts& texts, engine::Text*& waitText) {
    // Starts at 390 in the same row as the token count, which ends at 370, so the two stand side
    // by side without overlapping when the wait is shown.
    GameObject* panel = ui::Element(card, "AdWaitPanel", {390, 86}, {330, 56});
    panel->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), palette::kSky);
    GameObject* label = ui::Element(*panel, "Label", {12, 0}, {170, 56});
    localized::AddLabel(*label, texts.Get("bonus.nextVideo"), 20, palette::kInk, engine::TextAlign::Left);
    GameObject* value = ui::Element(*panel, "AdWaitText", {180, 0}, {140, 56});
    // Handed back through the reference parameter because the return value is already taken by the
    // panel; BonusDisplay needs both, one to show or hide and one to write to.
    waitText = ui::AddLabel(*value, "", 24, palette::kInk);
    waitText->SetBold(true);
    panel->SetActive(false);
    return panel;
}

// The menu's own way into the panel, with a ticket marker while the player holds bonus tokens. It stands
// in the wallet's row, clear of the games service's buttons on the awning above it.
GameObject* MenuBonusButton(GameObject& menuCanvas, const ScreenTexts& texts) {
    GameObject* object = ui::Anchored(menuCanvas, "BonusButton", {1, 1}, {-20, -68}, {180, 60});
    localized::AddButton(*object, texts.Get("bonus.open"), palette::kGreen, 28)
        ->onClick.AddPersistentListener(
            [&session = SessionOf(menuCanvas.world())] { BonusMenu::OpenBonusPanel(session); });
    // The marker overhangs the button's top edge by 12 and spans 136 to 176 of its width of 180,
    // so it sits in the right corner like a badge.
    GameObject* indicator = ui::Element(*object, "BonusIndicator", {136, -12}, {40, 40});
    ui::AddPicture(*indicator, engine::MakeEmojiSprite("🎟️"));
    indicator->SetActive(false);
    return indicator;
}

}  // namespace

void BuildBonusMenu(engine::Scene& scene, GameObject& menuCanvas, const ScreenTexts& texts) {
    // The marker belongs to the menu's canvas, not to the panel, so it can be seen while the panel
    // is closed. It is kept here for the BonusDisplay wiring further down.
    GameObject* indicator = MenuBonusButton(menuCanvas, texts);

    GameObject* holder = ui::MakeCanvas(scene, "BonusMenu", kBonusCanvasOrder);
    holder->AddComponent<BonusMenu>();
    GameObject* shade = ui::Filling(*holder, "BonusPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.06f), palette::kPaper);
    GameObject* title = ui::Element(*card, "Title", {20, 16}, {kCardSize.x - 40, 56});
    localized::AddLabel(*title, texts.Get("bonus.title"), 36, palette::kWoodDark)->SetBold(true);

    engine::Text* tokens = TokenCount(*card, texts);
    engine::Text* waitText = nullptr;
    GameObject* waitPanel = AdWaitPanel(*card, texts, waitText);

    BonusAds::Wiring ads;
    ads.adsBonus = texts.Get("bonus.adsBonus");
    ads.watchAdButton = VideoButton(*card, "WatchAdButton", {40, 162}, texts.Get("bonus.watchAd"));
    ads.livesAdButton = VideoButton(*card, "LivesAdButton", {390, 162}, texts.Get("bonus.livesAd"));
    ads.bonusStageAdButton =
        VideoButton(*card, "BonusStageAdButton", {40, 274}, texts.Get("bonus.bonusStageAd"));
    // Made with PanelButton rather than VideoButton, so it has no ButtonDisabler and the wait
    // between videos doesn't grey it out.
    ads.rateButton = PanelButton(*card, "RateButton", {390, 274}, texts.Get("bonus.rate"), palette::kGreen);
    // The wiring is passed without a move because its button pointers are read again below to
    // attach the listeners.
    auto* bonusAds = holder->AddComponent<BonusAds>(ads);
    ads.watchAdButton->onClick.AddPersistentListener([bonusAds] { bonusAds->ShowRewardedAd(); });
    // The lives video is asked for by the bowl-cleaning entry's question (BuildBowlCleanEntry).
    ads.bonusStageAdButton->onClick.AddPersistentListener(
        [bonusAds] { bonusAds->ShowRewardedAdBonusStage(); });
    ads.rateButton->onClick.AddPersistentListener([bonusAds] { bonusAds->RateMe(); });

    holder->AddComponent<BonusDisplay>(BonusDisplay::Wiring{
        .bonusText = tokens, .indicator = indicator, .adWaitPanel = waitPanel, .adWaitText = waitText});

    GameObject* close = ui::Anchored(*card, "CloseButton", {0.5f, 0}, {0, 24}, {220, 72});
    // Closing deactivates the shade and leaves the holder alone, so BonusMenu, BonusAds and
    // BonusDisplay on the holder are not switched off with the panel.
    localized::AddButton(*close, texts.Get("menu.close"), palette::kAccent)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    CloseOnBackKey(*shade);
    // Hidden only after all its children and listeners are in place, so the first opening just has
    // to activate it.
    shade->SetActive(false);
}

}  // namespace sarvoli
