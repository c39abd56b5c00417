#include "game/scenes/shop_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/presentation/move_ui.h"
#include "game/scenes/back_key.h"
#include "game/scenes/palette.h"
#include "game/shop/upgrade_bowl_set.h"
#include "game/shop/upgrade_manager.h"
#include "game/shop/upgrade_panel.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Over the menu screen, under the notices.
constexpr int kShopCanvasOrder = 40;
// The shop's card sits at the right of the menu, beside the level list, above the shop row.
constexpr Vec2 kCardSize{520, 330};
constexpr Vec2 kCardOffset{-20, 60};

ShopTexts ShopWords(const ScreenTexts& screens) {
    return {screens.Get("dialog.yes"), screens.Get("dialog.no"), screens.Get("shop.getBonus"),
            screens.Get("shop.wait")};
}

GameObject* Card(GameObject& layer, std::string name) {
    GameObject* card = ui::Anchored(layer, std::move(name), {1, 0.5f}, kCardOffset, kCardSize);
    card->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.06f), palette::kPaper);
    return card;
}

engine::Text* Line(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size, float fontSize,
                   engine::TextAlign alignment = engine::TextAlign::Left) {
    GameObject* line = ui::Element(parent, std::move(name), topLeft, size);
    engine::Text* text = ui::AddLabel(*line, "", fontSize, palette::kInk, alignment);
    text->SetWrap(true);
    return text;
}

// A wait beside a price ("5 min", "2 h 30 min"): one line, never broken in two.
engine::Text* WaitLine(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size, float fontSize) {
    engine::Text* text = Line(parent, std::move(name), topLeft, size, fontSize, engine::TextAlign::Center);
    text->SetWrap(false);
    return text;
}

// A price button: a coin picture (child `coinName`) at its left and the price as its label in the room
// right of the coin, so a long price at a large text size never runs under the coin.
engine::Button* PriceButton(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size,
                            const char* coinName, engine::Text*& label) {
    constexpr float kCoin = 36;
    constexpr float kMargin = 6;
    GameObject* object = ui::Element(parent, std::move(name), topLeft, size);
    object->AddComponent<engine::Image>(ui::RoundedBox(Color::White), palette::kGreen);
    auto* button = object->AddComponent<engine::Button>();
    GameObject* coin = ui::Element(*object, coinName, {kMargin, (size.y - kCoin) / 2}, {kCoin, kCoin});
    ui::AddPicture(*coin, engine::MakeEmojiSprite("🪙"));
    const float labelLeft = 2 * kMargin + kCoin;
    GameObject* text =
        ui::Element(*object, "Label", {labelLeft, 4}, {size.x - labelLeft - kMargin, size.y - 8});
    label = ui::AddLabel(*text, "", 24, Color::White);
    label->SetBold(true);
    return button;
}

engine::Button* FinishButton(GameObject& parent, std::string name, Vec2 topLeft, Vec2 size,
                             const ScreenTexts& screens) {
    GameObject* object = ui::Element(parent, std::move(name), topLeft, size);
    return localized::AddButton(*object, screens.Get("shop.finish"), palette::kAccent, 22);
}

// The countdown over a purchase in progress, with its finish-with-gems button; it catches taps meant for
// what lies under it.
UpgradeWait WaitOverlay(GameObject& card, const ScreenTexts& screens) {
    GameObject* overlay = ui::Element(card, "WaitPanel", {120, 186}, {390, 134});
    overlay->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.12f), palette::kCream);
    UpgradeWait wait;
    wait.panel = overlay;
    wait.upgradeWait = Line(*overlay, "Countdown", {10, 6}, {210, 122}, 24, engine::TextAlign::Center);
    wait.instantButton = FinishButton(*overlay, "InstantButton", {226, 35}, {156, 64}, screens);
    overlay->SetActive(false);
    return wait;
}

// The stock amount or refill time line of an owned item: its value or countdown, the upgrade button with
// its price, the wait beside it, and the finish-with-gems button in the upgrade button's place.
void UpgradeRow(GameObject& section, const std::string& name, float top, const ScreenTexts& screens,
                engine::Text*& line, engine::Button*& upgrade, engine::Text*& price, engine::Text*& wait,
                engine::Button*& accelerate) {
    line = Line(section, name + "Text", {20, top}, {240, 56}, 24);
    upgrade = PriceButton(section, name + "Upgrade", {262, top}, {150, 56}, "coinIcon", price);
    wait = WaitLine(section, name + "Wait", {416, top}, {100, 56}, 20);
    accelerate = FinishButton(section, name + "Accelerate", {262, top}, {150, 56}, screens);
}

UpgradePanel::Wiring BuildToppingPanel(GameObject& layer, const ScreenTexts& screens) {
    UpgradePanel::Wiring wiring;
    GameObject* card = Card(layer, "UpgradePanel");
    wiring.panel = card;
    GameObject* picture = ui::Element(*card, "ToppingImage", {20, 20}, {96, 96});
    wiring.toppingImage = ui::AddPicture(*picture, engine::MakeEmojiSprite("🍜"));
    wiring.descriptionDisplay = Line(*card, "Description", {130, 16}, {370, 100}, 26);

    wiring.buyButton =
        PriceButton(*card, "BuyButton", {130, 206}, {200, 64}, "coinIcon", wiring.buyPriceText);
    // Beside the button and gone with it once the item is owned.
    wiring.buyWaitText = WaitLine(wiring.buyButton->gameObject(), "BuyWait", {210, 0}, {170, 64}, 22);

    GameObject* section = ui::Element(*card, "ExtendedPanel", {0, 130}, {kCardSize.x, 190});
    auto* slide = section->AddComponent<MoveUI>();
    slide->offsetPos = {0, -40};
    wiring.extendedPanel = section;
    UpgradeRow(*section, "Amount", 8, screens, wiring.amountText, wiring.amountUpgrade,
               wiring.amountPriceText, wiring.amountWaitText, wiring.amountAccelerate);
    UpgradeRow(*section, "Refill", 84, screens, wiring.refillText, wiring.refillUpgrade,
               wiring.refillPriceText, wiring.refillWaitText, wiring.refillAccelerate);
    wiring.waitPanel = WaitOverlay(*card, screens);
    wiring.texts = ShopWords(screens);
    return wiring;
}

UpgradeBowlSet::Wiring BuildBowlSetPanel(GameObject& layer, const ScreenTexts& screens, int limit) {
    UpgradeBowlSet::Wiring wiring;
    GameObject* card = Card(layer, "UpgradeBowlSet");
    wiring.panel = card;
    GameObject* picture = ui::Element(*card, "BowlImage", {20, 20}, {96, 96});
    ui::AddPicture(*picture, engine::MakeEmojiSprite("🥣"));
    wiring.description = Line(*card, "Description", {130, 16}, {370, 100}, 26);
    wiring.bowlInfo = Line(*card, "BowlInfo", {130, 130}, {370, 56}, 26);
    engine::Text* label = nullptr;
    wiring.addButton = PriceButton(*card, "AddButton", {130, 206}, {200, 64}, "coin", label);
    wiring.waitText = WaitLine(*card, "Wait", {340, 206}, {170, 64}, 22);
    wiring.waitPanel = WaitOverlay(*card, screens);
    wiring.maxBowl = limit;
    wiring.texts = ShopWords(screens);
    return wiring;
}

}  // namespace

void BuildShopPanels(engine::Scene& scene, const GameAssets& assets) {
    GameObject* layer = ui::MakeCanvas(scene, "ShopPanels", kShopCanvasOrder);
    // Every bowl of the price table can be bought beyond the first.
    const int limit = static_cast<int>(assets.catalogue.bowlData.UnlockPrice().size()) + 1;
    // Both cards share one place. The bowl-set panel is the one shown on entering the menu; the topping
    // panel comes second so that it is drawn over it whenever it is open too (an item seen before, an
    // item just delivered), so what the player sees is always the card the back key closes.
    UpgradeBowlSet::Wiring bowlWiring = BuildBowlSetPanel(*layer, assets.screens, limit);
    UpgradePanel::Wiring toppingWiring = BuildToppingPanel(*layer, assets.screens);
    GameObject* toppingCard = toppingWiring.panel;

    GameObject* services = scene.CreateObject("UpgradeManager");
    auto* panel = services->AddComponent<UpgradePanel>(std::move(toppingWiring));
    auto* bowls = services->AddComponent<UpgradeBowlSet>(std::move(bowlWiring));
    // Closing an item's card goes back to the shop's first card.
    CloseOnBackKey(*toppingCard, [bowls] { bowls->ShowPanel(); });
    services->AddComponent<UpgradeManager>(UpgradeManager::Wiring{layer, panel, bowls});
}

}  // namespace sarvoli
