/*
 * Writes the life count into its label at start, then hides the label and the add-lives button
 * behind the infinity sign. Update repeats only the hiding and showing, so the count is not
 * refreshed later.
 */
#include "game/shop/lives_display.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/progress_manager.h"
#include "game/session/session.h"

namespace sarvoli {

void LivesDisplay::Start() {
    // A label assigned beforehand is kept; the search among the children is the fallback.
    if (!livesText.Get()) {
        livesText = gameObject().GetComponentInChildren<engine::Text>(true);
    }
    if (engine::Text* text = livesText.Get()) {
        if (const ProgressManager* progress = SessionOf(world()).Progress()) {
            // Pads to two digits: 5 lives give "05", 12 give "12".
            text->SetText(fmt::format("{:02}", progress->lives));
        }
    }
    ShowInfinity();
}

void LivesDisplay::Update() {
    const engine::GameObject* sign = infinitySign.Get();
    if (sign && !sign->ActiveSelf()) {
        ShowInfinity();
    }
}

void LivesDisplay::ShowInfinity() {
    if (engine::Text* text = livesText.Get()) {
        text->gameObject().SetActive(false);
    }
    if (engine::GameObject* button = addLivesButton.Get()) {
        button->SetActive(false);
    }
    if (engine::GameObject* sign = infinitySign.Get()) {
        sign->SetActive(true);
    }
}

}  // namespace sarvoli
