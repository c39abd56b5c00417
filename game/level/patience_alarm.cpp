#include "game/level/patience_alarm.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/level/customer_script.h"

namespace sarvoli {

void PatienceAlarm::Awake() {
    if (!customer) {
        customer = gameObject().GetComponentInParent<CustomerScript>();
    }
}

// Runs on scaled time, so the shake stands still during a pause.
void PatienceAlarm::Update() {
    const bool alarmed = customer && customer->Impatient();
    if (clock && clock->ActiveSelf() != alarmed) {
        clock->SetActive(alarmed);
    }
    if (bar) {
        const auto phase = static_cast<float>(world().time().time) * kShakeSpeed;
        bar->transform().SetLocalRotation(alarmed ? kShakeDegrees * std::sin(phase) : 0);
    }
}

}  // namespace sarvoli
