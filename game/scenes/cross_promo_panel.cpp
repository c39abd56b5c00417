/*
 * Builds the "More Games" button and the panel it opens. CrossPromote sits on the button and
 * receives the addresses, the template for one game's panel, the row to put the panels in and a
 * text for messages. The card is built after CrossPromote is created, because building it fills in
 * the row and the text. Opening and closing merely toggle the shade, so the row's contents outlast
 * a closed panel.
 */
#include "game/scenes/cross_promo_panel.h"

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ads/cross_panel.h"
#include "game/ads/cross_promo_reward.h"
#include "game/ads/cross_promote.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the shop panels (40), under the bonus panel (45) and the notices (50), which thank for a download.
constexpr int kCrossPromoCanvasOrder = 44;
// Also sets the height of the scrolling view, so a change here resizes the row with it. The card's
// height of 520 is separate and has to leave room for the title and the close button.
constexpr Vec2 kGamePanelSize{250, 330};
constexpr Vec2 kCardSize{1100, 520};

// One promoted game: the template's picture until the game's own arrives, its title and description, the
// download button (which pays the reward once, when the store page opens) and the "installed" cover over
// all of it.
engine::Template GamePanelTemplate(const ScreenTexts& texts, int reward) {
    // The builder captures the texts and the reward by value, since it can run long after this
    // function has returned.
    return {
        "CrossPanel", false, [texts, reward](GameObject& root) {
            // Anchors and pivot are at the upper left, and the layout group of the row decides the
            // final position.
            root.AddComponent<engine::RectTransform>(Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{},
                                                     kGamePanelSize);
            root.AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f), palette::kCream);
            auto* panel = root.AddComponent<CrossPanel>();
            GameObject* picture = ui::Element(root, "GameImage", {50, 14}, {150, 150});
            panel->gameImage = ui::AddPicture(*picture, engine::MakeEmojiSprite("🎮"));
            picture->GetComponent<engine::Image>()->preserveAspect = true;
            GameObject* title = ui::Element(root, "GameTitle", {10, 170}, {230, 34});
            // Title and description start empty; CrossPanel holds the pointers so that each copy
            // can show its own game.
            panel->gameTitle = ui::AddLabel(*title, "", 22, palette::kWoodDark);
            panel->gameTitle->SetBold(true);
            GameObject* words = ui::Element(root, "Description", {14, 206}, {222, 60});
            panel->description = ui::AddLabel(*words, "", 15, palette::kInk);
            panel->description->SetWrap(true);

            GameObject* download = ui::Element(root, "DownloadButton", {35, 272}, {180, 46});
            engine::Button* button =
                localized::AddButton(*download, texts.Get("promo.download"), palette::kGreen, 22);
            // The reward component shares the download button's object, and the panel is given
            // both, so it can reach the payment and the button separately.
            auto* payment = download->AddComponent<CrossPromoReward>();
            payment->numReward = reward;
            panel->reward = payment;
            panel->downloadButton = button;

            // Added last so that it lies over the picture, the words and the button; children
            // added after it would show on top of the cover.
            GameObject* cover = ui::Filling(root, "Disabled");
            cover->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.08f),
                                               Color::FromRgba8(255, 251, 243, 190));
            // Takes the same place as the download button, at y = 272 with a height of 46, so the
            // word stands where the button was.
            GameObject* installed = ui::Element(*cover, "Installed", {10, 272}, {230, 46});
            localized::AddLabel(*installed, texts.Get("promo.installed"), 24, palette::kGreen)->SetBold(true);
            cover->SetActive(false);
            panel->disabled = cover;
        }};
}

// The row of game panels, scrolling sideways when there are more than fit.
GameObject* BuildGameRow(GameObject& card) {
    // The view is 1100 - 40 = 1060 wide. With 16 between panels and 24 of padding, three panels
    // need 750 + 32 + 24 = 806 and fit, while four need 1000 + 48 + 24 = 1072 and already scroll.
    // The extra 24 in height is the row's upper and lower padding of 12 each.
    GameObject* view = ui::Element(card, "GameScroll", {20, 72}, {kCardSize.x - 40, kGamePanelSize.y + 24});
    view->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.03f), palette::kPaper);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = view->scene()->CreateObject("GameRow", view);
    // Stretched to the view's height and pinned to its left edge, so the row grows to the right.
    // The width of 400 is a starting value that the size fitter below replaces.
    auto* contentRect = content->AddComponent<engine::RectTransform>(Vec2{0, 0}, Vec2{0, 1}, Vec2{0, 0.5f},
                                                                     Vec2{}, Vec2{400, 0});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 16;
    row->padding = {.left = 12, .right = 12, .top = 12, .bottom = 12};
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    return content;
}

// Builds the card and returns its shade, the object to activate to open it. It also sets
// `parentPanel` and `textInfo` on `promote`, which has nowhere to put panels or messages before
// that.
GameObject* BuildPromoCard(engine::Scene& scene, const ScreenTexts& texts, CrossPromote& promote) {
    GameObject* layer = ui::MakeCanvas(scene, "CrossPromo", kCrossPromoCanvasOrder);
    GameObject* shade = ui::Filling(*layer, "CrossPromoPanel");
    shade->AddComponent<engine::Image>(nullptr, palette::kShade);
    GameObject* card = ui::Anchored(*shade, "Panel", {0.5f, 0.5f}, {}, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.05f), palette::kPaper);
    GameObject* title = ui::Element(*card, "Title", {20, 16}, {kCardSize.x - 40, 52});
    localized::AddLabel(*title, texts.Get("promo.title"), 34, palette::kWoodDark)->SetBold(true);
    promote.parentPanel = BuildGameRow(*card);
    // Over the row, which is empty when there is an error to show.
    GameObject* info = ui::Element(*card, "TextInfo", {40, 200}, {kCardSize.x - 80, 60});
    promote.textInfo = ui::AddLabel(*info, "", 22, palette::kMuted);
    GameObject* close = ui::Anchored(*card, "CloseButton", {0.5f, 0}, {0, 36}, {220, 56});
    localized::AddButton(*close, texts.Get("menu.close"), palette::kAccent)
        ->onClick.AddPersistentListener([shade] { shade->SetActive(false); });
    CloseOnBackKey(*shade);
    // The shade is hidden and not the canvas, matching what the close button and the opening
    // button toggle.
    shade->SetActive(false);
    return shade;
}

}  // namespace

void BuildCrossPromoPanel(GameObject& canvas, const GameAssets& assets, const SceneOptions& options) {
    const ScreenTexts& texts = assets.screens;
    // Stands 260 to the left of the bonus stage button's offset of -20, at the same height and
    // size, which leaves a gap of 20 between the two.
    GameObject* open = ui::Anchored(canvas, "CrossPromoButton", {1, 1}, {-280, -482}, {240, 64});
    // On the button and not on the panel, because the panel starts inactive while the button is
    // active with the menu.
    auto* promote = open->AddComponent<CrossPromote>(options.http, options.pictures);
    // A replacement address is given twice, once for each language; without one, the assets' own
    // pair is used.
    promote->urls =
        options.promoUrl ? LocalizedText{*options.promoUrl, *options.promoUrl} : assets.remote.promoUrls;
    promote->gemsMessage = texts.Get("promo.gems");
    promote->panelScene = GamePanelTemplate(texts, assets.remote.promoReward);
    GameObject* panel = BuildPromoCard(*canvas.scene(), texts, *promote);
    localized::AddButton(*open, texts.Get("promo.open"), palette::kAccent, 22)
        ->onClick.AddPersistentListener([panel] { panel->SetActive(true); });
}

}  // namespace sarvoli
