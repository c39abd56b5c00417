/*
 * Checks how an item of the shop row follows the progress store and the real upgrade scheduler. A
 * test builds slots on a canvas in the menu scene, runs a frame so that their components start,
 * then changes timers or records and lets the scheduler report. The outcome is read through Slot:
 * whether the tile can be pressed, the price tag is out and the upgrade icon shows. Order matters:
 * a timer set before the slot starts is taken into account at its start, while a later change
 * shows once a scheduler event arrives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/shop/button_disabler.h"
#include "game/shop/topping_dependencies.h"
#include "game/shop/topping_lock.h"
#include "tests/game/shop_fixture.h"

namespace sarvoli {
namespace {

namespace ui = engine::ui_builder;
using engine::GameObject;

// One item of the shop row as the menu builds it: a tile with a picture (greyed by its disabler), a price
// tag beside it and an upgrade icon.
struct Slot {
    // Borrowed from the scene. The three questions below read the objects' present state, so they
    // can be asked between any two steps of a test.
    engine::Button* button = nullptr;
    engine::Image* picture = nullptr;
    GameObject* buy = nullptr;
    engine::Text* price = nullptr;
    GameObject* icon = nullptr;
    ToppingLock* lock = nullptr;

    bool Interactable() const { return button->Interactable(); }
    bool BuyShown() const { return buy->ActiveSelf(); }
    bool IconShown() const { return icon->ActiveSelf(); }
};

class ShopRowTest : public testkit::SchedulerFixture {
  protected:
    ShopRowTest() {
        // The menu must be the active scene before the canvas is made, since the canvas is put
        // into whatever scene is active.
        ShowScene("MenuScreen");
        canvas = ui::MakeCanvas(*harness->world().ActiveScene(), "Row");
    }

    // A slot for `item`, with a prerequisite when `needs` is given. Components start on the next frame.
    Slot MakeSlot(Topping item, std::optional<Topping> needs = std::nullopt) {
        Slot slot;
        const std::string name(ToppingName(item));
        GameObject* tile = ui::Element(*canvas, "Tile_" + name, {0, 0}, {100, 90});
        tile->AddComponent<engine::Image>(ui::RoundedBox(engine::Color::White), engine::Color::White);
        slot.button = tile->AddComponent<engine::Button>();
        slot.picture = ui::AddPicture(*ui::Element(*tile, "Picture", {20, 0}, {60, 60}),
                                      engine::MakeEmojiSprite("🥠"));
        tile->AddComponent<ButtonDisabler>(std::vector<engine::WeakRef<engine::Image>>{slot.picture},
                                           std::vector<engine::WeakRef<engine::Text>>{});

        slot.buy = ui::Element(*canvas, "Buy_" + name, {0, 90}, {100, 34});
        slot.buy->AddComponent<engine::Image>(ui::RoundedBox(engine::Color::White), engine::Color::White);
        slot.buy->AddComponent<engine::Button>();
        slot.price =
            ui::AddLabel(*ui::Element(*slot.buy, "Label", {0, 0}, {100, 34}), "", 18, engine::Color::White);
        slot.icon = ui::Element(*canvas, "Icon_" + name, {80, 0}, {30, 30});
        // Hidden from the outset, so an icon seen later was brought out by the lock.
        slot.icon->SetActive(false);

        slot.lock = tile->AddComponent<ToppingLock>();
        // The fields are filled in after the component is added. That is early enough because the
        // lock first reads them when it starts, on the next frame.
        slot.lock->toppingName = item;
        slot.lock->buyButton = slot.buy;
        slot.lock->upgradeIcon = slot.icon;
        // The dependency component shares the buy button with the lock and is told its own item as
        // well as the needed one: a met prerequisite must not bring back the button of an item
        // that is already paid for.
        if (needs) {
            auto* dependencies = tile->AddComponent<ToppingDependencies>();
            dependencies->toppingDepend = *needs;
            dependencies->thisTopping = item;
            dependencies->buyButton = slot.buy;
        }
        return slot;
    }
    // Gives the live record, so a write changes the store without any event. The item must be in
    // the catalogue, as the pointer is not checked.
    Toppings& Record(Topping item) { return *store->GetTopping(item); }

    GameObject* canvas = nullptr;
};

// In the shipped catalogue Emping starts locked and Kerupuk owned, so both looks are seen side by
// side without touching the store.
TEST_F(ShopRowTest, ALockedItemIsGreyedWithItsPriceAndAnOwnedOneIsPlain) {
    Slot emping = MakeSlot(Topping::Emping);
    Slot kerupuk = MakeSlot(Topping::Kerupuk);
    harness->Frames(1);

    EXPECT_FALSE(emping.Interactable());
    // Greying takes 0.5 off the opacity, so the opaque picture goes from 1 to 0.5.
    EXPECT_FLOAT_EQ(emping.picture->color.a, 0.5f);
    EXPECT_TRUE(emping.BuyShown());
    EXPECT_EQ(emping.price->GetText(), "150 K");
    EXPECT_FALSE(emping.IconShown());

    EXPECT_TRUE(kerupuk.Interactable());
    EXPECT_FLOAT_EQ(kerupuk.picture->color.a, 1);
    EXPECT_FALSE(kerupuk.BuyShown());
}

TEST_F(ShopRowTest, APendingPurchaseShowsTheItemBoughtAtOnceAndTheIconFromTheFirstProgressOn) {
    // The timer is set before the slot exists, so the lock finds the purchase at its start and
    // needs no event to show the item as bought.
    Pend("Emping_buy", 2);
    Slot emping = MakeSlot(Topping::Emping);
    harness->Frames(1);
    EXPECT_TRUE(emping.Interactable()) << "the purchase is paid for: the panel must be reachable";
    EXPECT_FALSE(emping.BuyShown());
    EXPECT_FALSE(emping.IconShown()) << "nothing has been reported yet";
    EXPECT_EQ(emping.lock->UpgradeNames(), std::vector<std::string>{"Emping_buy"});

    // StartUpgrade reports progress within the call itself; no frame is needed before the icon is
    // checked.
    scheduler->StartUpgrade();
    EXPECT_TRUE(emping.IconShown());

    // This brings the clock exactly to the due time, and the next frame completes the purchase.
    harness->clock().Advance(engine::TimeSpan::FromMinutes(2));
    harness->Frames(1);
    EXPECT_FALSE(emping.IconShown());
    EXPECT_TRUE(emping.Interactable());
    EXPECT_FALSE(emping.BuyShown()) << "a finished purchase leaves the item owned";
}

TEST_F(ShopRowTest, TheIconHidesAtAnyCompletionOfTheItemAndComesBackWithTheNextProgress) {
    Slot kerupuk = MakeSlot(Topping::Kerupuk);
    harness->Frames(1);
    // Two upgrades of one item with different due times. After one minute the first is complete
    // and the second has two minutes left, so a single frame sends a completion and then a
    // progress event.
    Pend("Kerupuk_amount", 1);
    Pend("Kerupuk_refill", 3);
    scheduler->StartUpgrade();
    EXPECT_TRUE(kerupuk.IconShown());

    // The lock heard of the completion before this listener, which subscribed after it.
    std::optional<bool> iconAtCompletion;
    // The icon is hidden and shown again within one frame, so its state in between can be caught
    // only from inside the event. The optional starts empty, so the check below also fails if no
    // completion arrives.
    scheduler->OnUpgradeComplete.Subscribe(
        [&](const std::string&, UpgradeMode) { iconAtCompletion = kerupuk.IconShown(); });
    harness->clock().Advance(engine::TimeSpan::FromMinutes(1));
    harness->Frames(1);
    EXPECT_EQ(iconAtCompletion, false) << "the amount upgrade's completion hides the icon";
    EXPECT_TRUE(kerupuk.IconShown()) << "the refill upgrade, examined after it, shows it again";
    EXPECT_EQ(Record(Topping::Kerupuk).amount, 8);
}

TEST_F(ShopRowTest, IconOfOneItemIgnoresTheEventsOfAnother) {
    Slot emping = MakeSlot(Topping::Emping);
    harness->Frames(1);
    // The only pending entry belongs to Kerupuk; its progress must neither show Emping's icon nor
    // unlock its tile.
    Pend("Kerupuk_amount", 1);
    scheduler->StartUpgrade();
    EXPECT_FALSE(emping.IconShown());
    EXPECT_FALSE(emping.Interactable());
}

TEST_F(ShopRowTest, APrerequisiteHidesTheBuyButtonUntilItIsOwned) {
    // A chain of two: Tongcai needs Emping, and Emping needs Kerupuk, which is owned. At first
    // just Emping is for sale.
    Slot tongcai = MakeSlot(Topping::Tongcai, Topping::Emping);
    Slot emping = MakeSlot(Topping::Emping, Topping::Kerupuk);
    harness->Frames(1);
    EXPECT_FALSE(tongcai.BuyShown()) << "Emping is not owned";
    EXPECT_FALSE(tongcai.Interactable());
    EXPECT_TRUE(emping.BuyShown()) << "Kerupuk is owned from the start";

    // Already due, so StartUpgrade completes it during the call. That one completion swaps the two
    // buttons: Tongcai comes on sale and Emping, now owned, goes off it.
    Pend("Emping_buy", -1);
    scheduler->StartUpgrade();
    EXPECT_TRUE(tongcai.BuyShown());
    EXPECT_FALSE(emping.BuyShown());
}

TEST_F(ShopRowTest, DependenciesLookAgainAfterThePurchaseOfAnyItem) {
    Slot tongcai = MakeSlot(Topping::Tongcai, Topping::Emping);
    harness->Frames(1);
    // Written straight into the record, without an event. The two frames that follow show that the
    // row does not poll the store.
    Record(Topping::Emping).owned = true;
    harness->Frames(2);
    EXPECT_FALSE(tongcai.BuyShown()) << "nothing told the row";

    // A completion of an amount upgrade does reach the listeners, but it is not a purchase and
    // leaves the button as it was.
    Pend("Kacang_amount", -1);
    scheduler->StartUpgrade();
    EXPECT_FALSE(tongcai.BuyShown()) << "only finished purchases count";

    // The scheduler is already running, so a frame is enough for it to find this entry. Emping has
    // been owned since the direct write above, and only now does the row notice.
    Pend("Kacang_buy", -1);
    harness->Frames(1);
    EXPECT_TRUE(tongcai.BuyShown()) << "the purchase of an unrelated item makes the row look again";
}

TEST_F(ShopRowTest, APendingPurchaseKeepsItsBuyButtonHiddenWhenAnotherPurchaseFinishes) {
    // Ten minutes are left throughout the test, so Emping stays paid for but not owned, while its
    // prerequisite Kerupuk is owned.
    Pend("Emping_buy", 10);
    Slot emping = MakeSlot(Topping::Emping, Topping::Kerupuk);
    harness->Frames(1);
    EXPECT_FALSE(emping.BuyShown());

    // This completion makes the dependencies look again. Judged by the prerequisite alone the
    // button would come back, and the item could be bought twice.
    Pend("Ayam_buy", -1);
    scheduler->StartUpgrade();
    harness->Frames(1);
    EXPECT_FALSE(emping.BuyShown()) << "Emping is paid for and waiting, not for sale again";
}

TEST_F(ShopRowTest, TheBuyButtonBobsSlowlyWithinFiveUnitsOfItsPlace) {
    Slot emping = MakeSlot(Topping::Emping);
    harness->Frames(1);
    auto* rect = emping.buy->GetComponent<engine::RectTransform>();
    const engine::Vec2 start = rect->AnchoredPosition();
    engine::Vec2 previous = start;
    float travelled = 0;
    // 900 frames of a thirtieth of a second are 30 seconds. At one unit per second the button can
    // travel 30 units at most.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        harness->Frames(1);
        const engine::Vec2 now = rect->AnchoredPosition();
        EXPECT_FLOAT_EQ(now.x, start.x);
        // The small allowance is for float rounding in the positions.
        EXPECT_LE(std::abs(now.y - start.y), ToppingLock::kBobRange + 1e-4f);
        EXPECT_LE(std::abs(now.y - previous.y), 1.0f / 30 + 1e-4f) << "one unit per second at most";
        travelled += std::abs(now.y - previous.y);
        previous = now;
    }
    // A first target lies at most five units from the start, so more than ten units of travel
    // cannot come from one target alone.
    EXPECT_GT(travelled, 10) << "it keeps moving: a new target is drawn each time one is reached";
}

}  // namespace
}  // namespace sarvoli
