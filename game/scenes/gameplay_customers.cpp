#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"
#include "game/level/customer_manager.h"
#include "game/level/gameplay_stats.h"
#include "game/scenes/customer_templates.h"
#include "game/scenes/gameplay_parts.h"

namespace sarvoli {

namespace {

namespace ui = engine::ui_builder;

constexpr float kPixelsPerMetre = 100;
constexpr engine::Vec2 kPlaceSize{160, 220};
// The star record of a level played without a choice in the menu.
constexpr const char* kDefaultLevelName = "Level01";

// Two invisible interface elements mark the places left and right of the centre; the manager reads
// their screen position when serving begins.
std::vector<engine::GameObject*> BuildPlaces(engine::GameObject& canvas, const CustomerAssets& customers) {
    engine::GameObject* places = ui::Filling(canvas, "CustomerPlaces");
    std::vector<engine::GameObject*> marks;
    for (int side = 0; side < 2; ++side) {
        const float x = (side == 0 ? -1.0f : 1.0f) * customers.placeOffset * kPixelsPerMetre;
        marks.push_back(ui::Anchored(*places, "Place" + std::to_string(side), {0.5f, 0.5f},
                                     {x, customers.placeHeight * kPixelsPerMetre}, kPlaceSize));
    }
    return marks;
}

}  // namespace

void BuildGameplayCustomers(GameplayParts& parts) {
    const GameAssets& assets = parts.assets;
    parts.scene.CreateObject("GameplayStats")->AddComponent<GameplayStats>(assets.catalogue.toppings);

    const CustomerAssets& customers = assets.customers;
    engine::GameObject* object = parts.scene.CreateObject("CustomerManager");
    auto* manager = object->AddComponent<CustomerManager>();
    // The level controller switches it on when serving begins.
    manager->SetEnabled(false);
    manager->levelName = kDefaultLevelName;
    manager->uiSpaceEmitTransforms = BuildPlaces(parts.canvas, customers);
    manager->emitTransform = {{-customers.placeOffset, customers.placeHeight},
                              {customers.placeOffset, customers.placeHeight}};
    manager->customerType = MakeCustomerTemplates(customers, assets.catalogue, MakeCustomerVoices());
    manager->poolNumber = customers.poolNumber;
    manager->emitTimer = customers.emitTimer;
    manager->delayTimer = customers.delayTimer;
    manager->waitingFactor = customers.waitingFactor;
}

}  // namespace sarvoli
