/*
 * Lays out the shop's tiles side by side on one long strip that slides behind a fixed view, one
 * page per arrow press. BuildShopRow makes the row, the view and the strip first, since the tiles
 * are placed on the strip and the arrows need its scroller. The tiles then get their locks, which
 * hold pointers to the icon and price tag in the same slot. Along the way the MenuDisplay on the
 * row collects the tiles' buttons: the bowl set's in a field of its own, the items' as a list in
 * strip order.
 */
#include "game/scenes/shop_row.h"

#include <algorithm>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/presentation/localized_widgets.h"
#include "game/scenes/palette.h"
#include "game/shop/button_disabler.h"
#include "game/shop/menu_display.h"
#include "game/shop/menu_scroller.h"
#include "game/shop/topping_dependencies.h"
#include "game/shop/topping_lock.h"

namespace sarvoli {

namespace ui = engine::ui_builder;
namespace localized = localized_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kSlotWidth = 120;
constexpr float kRowHeight = 136;
constexpr int kSlotsPerPage = 7;
// 7 × 120 = 840 units, used both as the view's width and as the scroller's step, so a page always
// holds whole tiles. Changing one use without the other would leave tiles cut at the edges.
constexpr float kPageWidth = kSlotWidth * kSlotsPerPage;
constexpr const char* kUpgradeIcon = "⏳";
constexpr const char* kBowlSetPicture = "🥣";

// The slot is the full cell on the strip and parents what sits around the tile (upgrade icon,
// price tag); the button is the tile inside it, which carries the click, greying and lock
// components.
struct ItemButton {
    GameObject* slot = nullptr;
    GameObject* button = nullptr;
};

// A tile with a picture and a name; the disabler greys all three when the item is locked.
ItemButton ItemTile(GameObject& strip, int index, const std::string& name, const engine::Sprite& picture,
                    const LocalizedText& label) {
    // The index alone fixes the place: index 3 starts at x = 360. Two tiles with the same index
    // would cover each other.
    GameObject* slot = ui::Element(strip, "ShopItem_" + name, {kSlotWidth * static_cast<float>(index), 0},
                                   {kSlotWidth, kRowHeight});
    // The tile ends at y = 96 of the slot's 136, which leaves the strip below it free for a price
    // tag starting at 98.
    GameObject* tile = ui::Element(*slot, "ShopButton_" + name, {8, 4}, {104, 92});
    auto* background =
        tile->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.18f), palette::kPaper);
    tile->AddComponent<engine::Button>();
    GameObject* art = ui::Element(*tile, "Picture", {24, 4}, {56, 56});
    engine::Image* pictureImage = ui::AddPicture(*art, picture);
    GameObject* caption = ui::Element(*tile, "Name", {2, 60}, {100, 30});
    engine::Text* text = localized::AddLabel(*caption, label, 13, palette::kInk);

    tile->AddComponent<ButtonDisabler>(std::vector<engine::WeakRef<engine::Image>>{background, pictureImage},
                                       std::vector<engine::WeakRef<engine::Text>>{text});
    return {slot, tile};
}

// Sits on the tile's upper right corner, as a child of the slot and not of the tile. It starts
// hidden; the caller hands it to the tile's lock.
GameObject* UpgradeIcon(GameObject& slot, const std::string& name) {
    GameObject* icon = ui::Element(slot, "UpgradeIcon_" + name, {80, 0}, {36, 36});
    ui::AddPicture(*icon, engine::MakeEmojiSprite(kUpgradeIcon));
    icon->SetActive(false);
    return icon;
}

// The price tag under a locked item; the lock writes the price and moves it.
GameObject* PriceTag(GameObject& slot, const std::string& name) {
    GameObject* tag = ui::Element(slot, "BuyButton_" + name, {10, 98}, {100, 34});
    tag->AddComponent<engine::Image>(ui::RoundedBox(Color::White, 0.5f), palette::kGreen);
    tag->AddComponent<engine::Button>();
    GameObject* coin = ui::Element(*tag, "Coin", {4, 4}, {26, 26});
    ui::AddPicture(*coin, engine::MakeEmojiSprite("🪙"));
    GameObject* price = ui::Element(*tag, "Label", {30, 0}, {66, 34});
    ui::AddLabel(*price, "", 18, Color::White)->SetBold(true);
    return tag;
}

// The lock goes on the tile, while the price tag has a button of its own: a tap on the tag buys, a
// tap on the tile is separate. `index` is the slot on the strip, not the position in the
// catalogue.
void AddItem(GameObject& strip, int index, const Toppings& record,
             const std::vector<Prerequisite>& prerequisites, MenuDisplay& display) {
    const std::string name(record.Name());
    const ItemButton item = ItemTile(strip, index, name, record.Image(), record.ItemLang());
    GameObject* icon = UpgradeIcon(*item.slot, name);
    GameObject* buy = PriceTag(*item.slot, name);

    auto* lock = item.button->AddComponent<ToppingLock>();
    lock->toppingName = record.Item();
    lock->buyButton = buy;
    lock->upgradeIcon = icon;
    buy->GetComponent<engine::Button>()->onClick.AddPersistentListener([lock] { lock->PurchaseTopping(); });

    // Takes the first entry whose item matches, so a second entry for the same item would have no
    // effect. An item without an entry gets no ToppingDependencies at all.
    const auto prerequisite = std::ranges::find(prerequisites, record.Item(), &Prerequisite::item);
    if (prerequisite != prerequisites.end()) {
        auto* dependencies = item.button->AddComponent<ToppingDependencies>();
        dependencies->toppingDepend = prerequisite->needs;
        dependencies->thisTopping = record.Item();
        // The same tag the lock holds, so both components act on one object.
        dependencies->buyButton = buy;
    }
    display.buyButtons.push_back({record.Item(), item.button->GetComponent<engine::Button>()});
}

// The bowl set stands on the base's record, which every catalogue has and which is always owned, so the
// button is never greyed.
void AddBowlSet(GameObject& strip, const GameAssets& assets, MenuDisplay& display) {
    // Slot 0 is reserved for this tile, which is why the items are numbered from 1.
    const ItemButton bowls = ItemTile(strip, 0, "BowlSet", engine::MakeEmojiSprite(kBowlSetPicture),
                                      assets.screens.Get("shop.bowls"));
    bowls.button->SetName("BowlSetButton");
    auto* lock = bowls.button->AddComponent<ToppingLock>();
    // This lock is given no buyButton, as no price tag is made for the tile; `mangkokBuy` sets it
    // apart from the item locks.
    lock->toppingName = Topping::Mirot;
    lock->mangkokBuy = true;
    lock->upgradeIcon = UpgradeIcon(*bowls.slot, "BowlSet");
    display.bowlButton = bowls.button->GetComponent<engine::Button>();
}

// The listener keeps the scroller by reference and `direction` as a view, so the text behind it
// must outlive the arrow; the callers pass MenuScroller's own constants. The scroller lives under
// the same row as the arrows.
GameObject* Arrow(GameObject& row, const char* name, Vec2 topLeft, const char* label, MenuScroller& scroller,
                  std::string_view direction) {
    GameObject* arrow = ui::Element(row, name, topLeft, {50, 60});
    ui::AddButton(*arrow, label, palette::kAccent, Color::White, 28)
        ->onClick.AddPersistentListener([&scroller, direction] { scroller.Move(direction); });
    return arrow;
}

}  // namespace

void BuildShopRow(GameObject& canvas, const GameAssets& assets) {
    const std::vector<Prerequisite>& prerequisites = assets.catalogue.prerequisites;
    GameObject* row = ui::Anchored(canvas, "ShopRow", {1, 0}, {-20, 10}, {1000, kRowHeight});
    auto* display = row->AddComponent<MenuDisplay>();

    GameObject* view = ui::Element(*row, "ShopRowView", {60, 0}, {kPageWidth, kRowHeight});
    auto* clip = view->AddComponent<engine::ScrollRect>();
    // With both axes off the strip can't be dragged, which leaves paging to the arrows.
    clip->horizontal = false;
    clip->vertical = false;

    // Pointers into the catalogue's list, used only until this function returns. The base is left
    // out because the bowl-set tile stands on its record.
    std::vector<const Toppings*> items;
    for (const Toppings& record : assets.catalogue.toppings) {
        if (record.Item() != Topping::Mirot) {
            items.push_back(&record);
        }
    }
    // One more than the items, for the bowl set.
    const int slots = static_cast<int>(items.size()) + 1;
    GameObject* strip =
        ui::Element(*view, "Items", {0, 0}, {kSlotWidth * static_cast<float>(slots), kRowHeight});
    // The scroller moves the strip along x and keeps y at 0: pin the strip by its left edge, centred.
    auto* stripRect = strip->GetComponent<engine::RectTransform>();
    stripRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    stripRect->SetPivot({0, 0.5f});
    stripRect->SetAnchoredPosition({});
    auto* scroller = strip->AddComponent<MenuScroller>();
    scroller->gapBetweenMenu = kPageWidth;
    // Pages, rounded up: 7 slots give 13 / 7 = 1, 8 slots give 14 / 7 = 2, so a last page that is
    // only partly filled still counts.
    scroller->limitMove = (slots + kSlotsPerPage - 1) / kSlotsPerPage;

    AddBowlSet(*strip, assets, *display);
    for (std::size_t k = 0; k < items.size(); ++k) {
        AddItem(*strip, static_cast<int>(k) + 1, *items[k], prerequisites, *display);
    }
    Arrow(*row, "ArrowLeft", {0, 38}, "◀", *scroller, MenuScroller::kLeft);
    // The view ends at 60 + 840 = 900, so x = 910 leaves the same gap of 10 as on the left, and
    // the arrow ends at 960 within the row's 1000.
    Arrow(*row, "ArrowRight", {kPageWidth + 70, 38}, "▶", *scroller, MenuScroller::kRight);
}

}  // namespace sarvoli
