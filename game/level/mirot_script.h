#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/model/level_run.h"

namespace engine {
class GameObject;
}

namespace sarvoli {

// The contents of a bowl, on the counter and in an order balloon. Its children are named by item: "Mirot"
// (the base), one child per topping, and on a bowl also "Shadow" and "ActiveArrow", on an order
// "CheckList" (the tick shown once the bowl has been delivered).
//
// Each time it is shown, a bowl of the counter (`orderSet` false) empties itself down to its base and
// shadow, with `matchIndex` 0 (the counter raises it per topping added). An order (`orderSet` true) draws
// its toppings: every topping the player owns appears with probability 0.65, the base always; its
// `matchIndex` is then the number of items shown, the base included. A bowl matches an order when it
// carries exactly the order's items (the counter's CheckOrder compares the shown children).
class MirotScript : public engine::Component {
  public:
    static constexpr std::string_view _checkListString = "CheckList";
    static constexpr std::string_view _mirotString = "Mirot";
    static constexpr std::string_view _shadowString = "Shadow";
    static constexpr std::string_view kArrowName = "ActiveArrow";
    static constexpr int kBasePrice = kBowlBasePrice;
    // A topping of an order is left out when a uniform draw in [0, 1] is not above this.
    static constexpr float kToppingSkipChance = 0.35f;

    bool orderSet = false;                      // an order's bowl part rather than a bowl of the counter
    std::vector<engine::GameObject*> children;  // the children, refreshed each time it is shown
    int matchIndex = 0;                         // bowl: toppings added; order: items shown
    int orderOffset = 0;                        // raises the drawing order of the children's sprites, once
    std::map<std::string, bool, std::less<>> childBoolCol;  // item name → owned, fixed when first shown
    bool firstEnabled = true;
    engine::GameObject* checklist = nullptr;  // an order's "CheckList" child
    int mirotPrice = kBasePrice;

    // The bowl's price (BowlPrice): the base price plus one per topping (`mirotPrice` + `matchIndex`).
    int GetMirotPrice() const;
    // Shows the tick of a delivered bowl.
    void EnableChecklist();

  protected:
    void OnEnable() override;

  private:
    void TakeOwnership();
    void RaiseDrawingOrder(engine::GameObject& child) const;
    void ShowAsBowl(engine::GameObject& child);
    void ShowAsOrder(engine::GameObject& child);
};

}  // namespace sarvoli
