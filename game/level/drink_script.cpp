#include "game/level/drink_script.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/customer_script.h"
#include "game/level/gameplay_stats.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

constexpr std::string_view kCheckListName = "CheckList";
constexpr int kTea = 0;
constexpr int kOrangeJuice = 1;

// From the level's own copy of the item records, as the counter's dispensers are: a drink bought while the
// level runs is not asked for before the next level, where the counter can pour it.
bool Owns(const GameplayStats* stats, Topping item) {
    const Toppings* record = stats ? stats->Find(ToppingName(item)) : nullptr;
    return record && record->owned;
}

}  // namespace

void DrinkScript::Awake() {
    if (!custScript) {
        custScript = gameObject().GetComponentInParent<CustomerScript>();
    }
    checklist = gameObject().Find(kCheckListName);
}

void DrinkScript::EnableChecklist() {
    if (checklist) {
        checklist->SetActive(true);
    }
}

engine::GameObject* DrinkScript::WantedDrink() const {
    for (engine::GameObject* picture : drinkObj) {
        if (picture && picture->ActiveSelf()) {
            return picture;
        }
    }
    return nullptr;
}

void DrinkScript::OnEnable() {
    if (checklist) {
        checklist->SetActive(false);
    }
    orderDrink = world().random().Value() > kDrinkChance;
    if (!orderSet) {
        return;
    }
    const GameplayStats* levelItems = SessionOf(world()).levelItems.Get();
    const bool tea = Owns(levelItems, Topping::Tea);
    const bool orangeJuice = Owns(levelItems, Topping::OrangeJuice);
    int shown = -1;
    if (orderDrink && tea && orangeJuice) {
        shown = world().random().Range(0, static_cast<int>(drinkObj.size()));
    } else if (orderDrink && orangeJuice) {
        shown = kOrangeJuice;
    } else if (orderDrink && tea) {
        shown = kTea;
    }
    ShowOnly(shown);
    if (custScript) {
        custScript->totalOrder = shown < 0 ? 1 : 2;
    }
}

// -1 hides both pictures.
void DrinkScript::ShowOnly(int index) {
    for (int i = 0; i < static_cast<int>(drinkObj.size()); ++i) {
        if (drinkObj[i]) {
            drinkObj[i]->SetActive(i == index);
        }
    }
}

}  // namespace sarvoli
