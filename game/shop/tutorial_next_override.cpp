/*
 * Finds the scene's tutorial sequence again on each enable and passes presses on only while this
 * component is enabled.
 */
#include "game/shop/tutorial_next_override.h"

#include "engine/core/world.h"
#include "game/shop/tutorials_sequence.h"

namespace sarvoli {

void TutorialNextOverride::OnEnable() {
    tutSequence = world().FindObjectOfType<TutorialsSequence>();
}

void TutorialNextOverride::ShowNext() {
    if (tutSequence && Enabled()) {
        tutSequence->ShowNext();
    }
}

}  // namespace sarvoli
