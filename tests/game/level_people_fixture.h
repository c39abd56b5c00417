#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/headless/harness.h"
#include "game/assets/customer_assets.h"
#include "game/core/language.h"
#include "game/core/progress_manager.h"
#include "game/level/customer_script.h"
#include "game/level/game_states.h"
#include "game/level/gameplay_stats.h"
#include "game/scenes/customer_templates.h"
#include "game/session/session.h"
#include "tests/game/progress_fixture.h"

namespace sarvoli::testkit {

inline CustomerAssets ShippedCustomers() {
    return LoadCustomerAssets(SARVOLI_ASSET_DIR).value.value();
}

// The shipped customer values with one kind of round patience, so tests can count in whole seconds.
inline CustomerAssets OneKind(float waitTime = 10, int drinkPrice = 3) {
    CustomerAssets customers = ShippedCustomers();
    customers.kinds = {CustomerKind{"Tester", "👨", engine::Color::White, waitTime, drinkPrice, 1}};
    return customers;
}

// A level scene without the counter or the interface: the progress store with the shipped catalogue,
// the level's item copy and the level controller (which holds the time scale: paused means 0).
class LevelPeopleFixture : public ::testing::Test {
  protected:
    explicit LevelPeopleFixture(engine::HarnessConfig config = {}) : harness_(std::move(config)) {
        persistent_ = world().CreateObject("Persistent");
        persistent_->AddComponent<Language>(ShippedTexts());
        store_ = persistent_->AddComponent<ProgressManager>(ShippedCatalogue());
    }

    // Sets which items the player owns, by name; the others are not owned.
    void Own(const std::vector<std::string_view>& items) {
        for (Toppings& record : store().toppings) {
            record.owned = std::find(items.begin(), items.end(), record.Name()) != items.end();
        }
    }

    // The item copy and the controller, made after the store is as the test wants it.
    void StartLevel() {
        world().CreateObject("GameplayStats")->AddComponent<GameplayStats>(ShippedCatalogue().toppings);
        states_ = world().CreateObject("GameStates")->AddComponent<GameStates>();
    }

    void EndLevel() {
        world().Destroy(&SessionOf(world()).levelItems.Get()->gameObject());
        world().Destroy(&states_->gameObject());
        harness().Frames(1);
    }

    // A shown copy of the customer kind, at `x` metres.
    CustomerScript& ShowCustomer(const CustomerAssets& customers, float x = -2) {
        const std::vector<engine::Template> kinds =
            MakeCustomerTemplates(customers, ShippedCatalogue(), MakeCustomerVoices());
        engine::GameObject* copy = world().Instantiate(kinds.front());
        copy->transform().SetPosition({x, 0.6f});
        copy->SetActive(true);
        harness().Frames(1);
        return *copy->GetComponent<CustomerScript>();
    }

    engine::Harness& harness() { return harness_; }
    engine::World& world() { return harness_.world(); }
    ProgressManager& store() { return *store_; }
    GameStates& states() { return *states_; }

  private:
    engine::Harness harness_;
    engine::GameObject* persistent_ = nullptr;
    ProgressManager* store_ = nullptr;
    GameStates* states_ = nullptr;
};

}  // namespace sarvoli::testkit
