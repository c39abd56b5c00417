#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/key.h"

namespace sarvoli {

// Pages a strip of the menu left and right, one page per press of an arrow button (on the desktop also the
// left and right arrow keys). The strip is the element this component sits on; a page is `gapBetweenMenu`
// canvas units wide and a move takes one second. The first page is 0; a press past either end, or any press
// while a move is still running, does nothing, so the strip always rests on a whole page.
class MenuScroller : public engine::Component {
  public:
    static constexpr std::string_view kLeft = "left";
    static constexpr std::string_view kRight = "right";
    static constexpr float kMoveSeconds = 1;

    int limitMove = 1;         // number of pages
    float gapBetweenMenu = 0;  // page width, canvas units
    int currentStep = 0;       // the page shown, from 0
    bool isMoving = false;

    // `direction` is "left" or "right"; anything else is ignored.
    void Move(std::string_view direction);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Slide(float byX);
    void OnKey(engine::Key key);

    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli
