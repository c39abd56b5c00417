/*
 * Attaches bowl cleaning to a button that the menu already has, by adding PlayBowlClean to the
 * button's object and forwarding clicks to it.
 */
#include "game/scenes/bowl_clean_entry.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/minigames/play_bowl_clean.h"

namespace sarvoli {

namespace {

constexpr std::string_view kLivesButtonPath = "BonusPanel/Panel/LivesAdButton";

}  // namespace

void BuildBowlCleanEntry(engine::Scene& menu, const BowlCleanAssets& values) {
    engine::GameObject* holder = menu.FindRoot("BonusMenu");
    engine::GameObject* object = holder ? holder->Find(kLivesButtonPath) : nullptr;
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // A missing root, child or Button component ends up here as null; the menu then keeps working
    // without this entry.
    if (button == nullptr) {
        engine::log::Error("The menu has no {} under BonusMenu: bowl cleaning has no entry",
                           kLivesButtonPath);
        return;
    }
    auto* entry = object->AddComponent<PlayBowlClean>(values.message);
    button->onClick.AddPersistentListener([entry] { entry->CleanBowl(); });
}

}  // namespace sarvoli
