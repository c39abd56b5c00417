/*
 * Reads the accessibility choices once on waking, then turns the customer's impatience into a
 * clock, a shake and, with the cues on, a mood mark and seconds each frame.
 */
#include "game/level/patience_alarm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/core/accessibility.h"
#include "game/core/shown.h"
#include "game/level/customer_script.h"

namespace sarvoli {

void PatienceAlarm::Awake() {
    if (!customer) {
        customer = gameObject().GetComponentInParent<CustomerScript>();
    }
    const Accessibility choices = Accessibility::Read(world().application().Settings());
    cues_ = choices.colourCues;
    shakes_ = !choices.reducedMotion;
    Show(secondsPlate, cues_);
}

// Runs on scaled time, so the shake stands still during a pause.
void PatienceAlarm::Update() {
    const bool alarmed = customer && customer->Impatient();
    if (clock && clock->ActiveSelf() != alarmed) {
        clock->SetActive(alarmed);
    }
    if (bar) {
        const auto phase = static_cast<float>(world().time().time) * kShakeSpeed;
        // The sine swings the bar between -4 and 4 degrees; outside the alarm the angle is set
        // back to 0, so the bar does not stay tilted.
        bar->transform().SetLocalRotation(alarmed && shakes_ ? kShakeDegrees * std::sin(phase) : 0);
    }
    if (cues_) {
        ShowCues(alarmed);
    }
}

// The seconds are rounded up, so the bar reads 1 until patience is out.
void PatienceAlarm::ShowCues(bool alarmed) {
    if (moodMark && moodMark->ActiveSelf() != alarmed) {
        moodMark->SetActive(alarmed);
    }
    if (seconds && customer) {
        // A timer of 2.1 gives 3, and one below zero is held at 0. The text is rebuilt only when
        // this number changes; shownSeconds_ starts at -1, which no result can equal, so the first
        // value is written.
        const int left = static_cast<int>(std::ceil(std::max(customer->timer, 0.0f)));
        if (left != shownSeconds_) {
            shownSeconds_ = left;
            seconds->SetText(std::to_string(left));
        }
    }
}

}  // namespace sarvoli
