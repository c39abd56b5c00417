/*
 * Steps through a list of panels with one cursor, `index`, which names the panel to show next.
 * Start either retires an already finished tutorial or shows the panel before the cursor; ShowNext
 * advances until the cursor reaches the panel count, and then Finish sets the done flags and
 * deactivates the object. `startIndex` keeps the scene's cursor value so that a replay or a clear
 * can return to it.
 */
#include "game/shop/tutorials_sequence.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/progress_manager.h"
#include "game/core/shown.h"
#include "game/session/session.h"

namespace sarvoli {

engine::Event<int> TutorialsSequence::tutorialStep;

bool TutorialsSequence::IsDone() const {
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store == nullptr) {
        return false;
    }
    return isGameplayTut ? store->gameTutsDone && store->comboExplain : store->menuTutsDone;
}

void TutorialsSequence::Start() {
    startIndex = index;
    if (IsDone()) {
        Show(navigationBar, true);
        gameObject().SetActive(false);
        return;
    }
    // With `index` at 1 this shows panel 0, and the next press shows panel 1.
    ShowPanel(std::max(index - 1, 0));
}

void TutorialsSequence::ShowPanel(int number) {
    for (const auto& panel : tutsPanel) {
        Show(panel, false);
    }
    if (number >= 0 && number < PanelCount()) {
        Show(tutsPanel[static_cast<std::size_t>(number)], true);
    }
}

void TutorialsSequence::ShowNext() {
    if (index >= PanelCount()) {
        Finish();
        return;
    }
    ShowPanel(index);
    const int shown = index;
    ++index;
    // Raised after the cursor has moved, so a listener that calls back into the sequence finds it
    // already advanced.
    tutorialStep.Invoke(shown);
}

void TutorialsSequence::Finish() {
    if (ProgressManager* store = SessionOf(world()).ChangeProgress()) {
        if (isGameplayTut) {
            store->gameTutsDone = true;
            store->comboExplain = true;
        } else {
            store->menuTutsDone = true;
        }
    }
    if (!isGameplayTut) {
        Show(navigationBar, true);
    }
    gameObject().SetActive(false);
}

void TutorialsSequence::SkipTut() {
    // The cursor at the panel count sends ShowNext straight to Finish.
    index = PanelCount();
    tutorialStep.Invoke(index);
    ShowNext();
}

void TutorialsSequence::ReplayTut() {
    index = startIndex;
    ShowPanel(std::max(startIndex - 1, 0));
}

void TutorialsSequence::ClearTuts() {
    // -1 is outside the range ShowPanel accepts, so it hides every panel and shows none.
    ShowPanel(-1);
    index = startIndex;
}

}  // namespace sarvoli
