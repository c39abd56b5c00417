/*
 * Counts whole seconds down on a text, shows the go word, then deactivates its own object.
 * OnEnable resets the elapsed time, so each showing starts from the full count.
 */
#include "game/level/ready_countdown.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/session/session.h"

namespace sarvoli {

ReadyCountdown::ReadyCountdown(engine::Text* number, LocalizedText goWord, double seconds)
    : number_(number), goWord_(std::move(goWord)), seconds_(seconds) {}

void ReadyCountdown::OnEnable() {
    elapsed_ = 0;
    ShowCount();
}

void ReadyCountdown::Update() {
    elapsed_ += world().time().deltaTime;
    if (elapsed_ >= seconds_ + kGoSeconds) {
        gameObject().SetActive(false);
        return;
    }
    ShowCount();
}

void ReadyCountdown::ShowCount() {
    if (!number_) {
        return;
    }
    // With 3 seconds and 0.5 elapsed, 2.5 is left and "3" shows. The epsilon keeps a rounding
    // remainder just above 2 from reading as "3".
    const double left = seconds_ - elapsed_;
    number_->SetText(left > engine::kTimeEpsilon
                         ? std::to_string(static_cast<int>(std::ceil(left - engine::kTimeEpsilon)))
                         : Localized(SessionOf(world()), goWord_));
}

}  // namespace sarvoli
