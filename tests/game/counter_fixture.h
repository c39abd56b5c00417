/*
 * Puts the serving counter into a running level and offers helpers for what a player does there:
 * press a button, fill a bowl, pour a drink, drag something to a customer. The constructor fills
 * the store and places the camera, Build creates the counter from that state, and the helpers then
 * work on the TapManager that Build found. Buttons are pressed directly as components, whereas
 * drags and touches go through screen positions worked out from world positions.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/assets/game_assets.h"
#include "game/level/drink_drag.h"
#include "game/level/drink_script.h"
#include "game/level/mirot_drag.h"
#include "game/level/mirot_script.h"
#include "game/level/tap_manager.h"
#include "game/level/world_touch.h"
#include "game/scenes/gameplay_parts.h"
#include "tests/game/level_people_fixture.h"

namespace sarvoli::testkit {

// Loaded at the first call and then shared by all callers, so tests must treat it as read-only. A
// failed load throws from value().
inline const GameAssets& ShippedAssets() {
    static const GameAssets assets = LoadGameAssets(SARVOLI_ASSET_DIR).value.value();
    return assets;
}

// The level's serving counter as the scene builds it, under the camera of the level (100 pixels per metre
// at 1280 × 720), beside the level controller and the item copy, with real customers on demand. Tests set
// the store up (owned items, bowl count, stocks), then call Build.
class CounterFixture : public LevelPeopleFixture {
  protected:
    CounterFixture() {
        Own({"Mirot", "Kerupuk", "Cakwe", "Ayam", "Cabe", "Kecap", "Tea", "OrangeJuice"});
        store().maxBowl = 3;
        engine::GameObject* camera = world().CreateObject("Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        // The size is half the visible height: 7.2 m over 720 pixels gives the 100 pixels per
        // metre.
        camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
    }

    TapManager& Build() {
        StartLevel();
        engine::GameObject* canvas = engine::ui_builder::MakeCanvas(*world().ActiveScene(), "Canvas");
        GameplayParts parts{*world().ActiveScene(), ShippedAssets(), *canvas};
        BuildGameplayCounter(parts);
        // The new objects get one frame to run before the manager is looked up and handed to the
        // test.
        harness().Frames(1);
        tap_ = world().FindObjectOfType<TapManager>();
        return *tap_;
    }

    // Valid only after Build, as are Slot and the helpers that go through the manager; until then
    // tap_ is null.
    TapManager& tap() { return *tap_; }

    engine::Button& ButtonNamed(std::string_view name) {
        engine::GameObject* object = world().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }
    // Needs no finger or screen position, so it works wherever the button lies on the canvas.
    void Press(std::string_view name) { ButtonNamed(name).Press(); }
    // Item buttons are named by the prefix followed by the item, which is how StockText and
    // RefillBar find them too.
    void PressItem(std::string_view item) {
        Press(std::string(TapManager::kButtonPrefix) + std::string(item));
    }
    std::string StockText(std::string_view item) {
        return world()
            .Find(std::string(TapManager::kButtonPrefix) + std::string(item))
            ->Find("Stock")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    engine::Image& RefillBar(std::string_view item) {
        return *world()
                    .Find(std::string(TapManager::kButtonPrefix) + std::string(item))
                    ->Find(TapManager::kRefillBarName)
                    ->GetComponent<engine::Image>();
    }

    // A new bowl on the counter with `toppings`, settled in its slot; it is the active bowl.
    engine::GameObject& NewBowl(const std::vector<std::string_view>& toppings = {}) {
        Press("BowlButton");
        engine::GameObject& bowl = *tap().mirotOnScene;
        // The toppings go on while the bowl is still gliding: it is already the active bowl, and
        // the wait for the glide comes once, at the end.
        for (std::string_view topping : toppings) {
            PressItem(topping);
        }
        harness().Seconds(tap().tweenSpeed);
        return bowl;
    }

    // Type 0 is tea and any other value orange juice. With `full` false the drink comes back at
    // once, still filling, for tests about unfinished drinks.
    engine::GameObject& PourDrink(int drinkType, bool full = true) {
        Press(drinkType == 0 ? "Button_Tea" : "Button_OrangeJuice");
        engine::GameObject& drink = *(drinkType == 0 ? tap().teaOnScene : tap().orangeOnScene);
        if (full) {
            harness().Seconds(drink.GetComponent<DrinkDrag>()->fillDuration);
        }
        return drink;
    }

    // A customer at `x` whose order shows the base, `toppings` and (when not empty) `drink`.
    CustomerScript& Customer(float x, const std::vector<std::string_view>& toppings,
                             std::string_view drink = {}) {
        CustomerScript& customer = ShowCustomer(OneKind(), x);
        engine::GameObject& order = *customer.gameObject().Find(CustomerScript::kMirotSetPath);
        int shown = 0;
        for (const auto& child : order.Children()) {
            const std::string& name = child->Name();
            // The base is shown whatever the toppings are, and it counts: an order with two
            // toppings among its children ends with `shown` at 3.
            const bool wanted = name == MirotScript::_mirotString ||
                                std::find(toppings.begin(), toppings.end(), name) != toppings.end();
            child->SetActive(wanted);
            shown += wanted ? 1 : 0;
        }
        order.GetComponent<MirotScript>()->matchIndex = shown;
        engine::GameObject& drinks = *customer.gameObject().Find(CustomerScript::kDrinkGroupPath);
        for (const auto& child : drinks.Children()) {
            // Without a drink every child is switched off, so nothing is left over from the
            // customer's earlier state.
            child->SetActive(!drink.empty() && child->Name() == drink);
        }
        // The bowl is one thing to serve and the drink a second, so the total has to agree with
        // what the order shows.
        customer.totalOrder = drink.empty() ? 1 : 2;
        return customer;
    }

    engine::Vec2 ScreenOf(engine::Vec2 point) { return WorldToScreenPoint(world(), point); }
    engine::Vec2 ScreenOf(const engine::GameObject& object) {
        return ScreenOf(object.transform().Position());
    }

    // Takes `object` with finger `finger`, carries it to the world point `to` and lets go there.
    void Drag(const engine::GameObject& object, engine::Vec2 to, int finger = 0) {
        // Finger down, move and up each get a frame of their own, so the game meets them as
        // separate steps of one drag instead of all at once.
        harness().FingerDown(finger, ScreenOf(object));
        harness().Frames(1);
        harness().FingerMove(finger, ScreenOf(to));
        harness().Frames(1);
        harness().FingerUp(finger);
        harness().Frames(1);
    }
    void DragOnto(const engine::GameObject& object, const CustomerScript& customer) {
        Drag(object, customer.transform().Position());
    }
    // A touch without moving.
    void Touch(const engine::GameObject& object) { harness().Tap(ScreenOf(object)); }

    engine::Vec2 Slot(int slot) const { return tap_->mirotPos[static_cast<std::size_t>(slot)]; }
    // A bowl's id is the index of its slot, so it can be passed to Slot to get the bowl's resting
    // place.
    static int SlotOf(const engine::GameObject& bowl) { return bowl.GetComponent<MirotDrag>()->id; }

  private:
    TapManager* tap_ = nullptr;
};

// Positions after a glide compare within a millimetre.
inline void ExpectAt(const engine::GameObject& object, engine::Vec2 where) {
    // At 100 pixels per metre this tolerance is a tenth of a pixel.
    EXPECT_NEAR(object.transform().Position().x, where.x, 1e-3f) << object.Name();
    EXPECT_NEAR(object.transform().Position().y, where.y, 1e-3f) << object.Name();
}

}  // namespace sarvoli::testkit
