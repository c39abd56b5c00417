#include "game/level/star_indicator.h"

#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/progress_manager.h"
#include "game/level/game_states.h"
#include "game/session/session.h"

namespace sarvoli {

namespace {

// A star still to be reached shows as a dark, half-seen shape of itself.
constexpr engine::Color kUnlit{0.3f, 0.2f, 0.12f, 0.45f};
constexpr engine::Color kLit = engine::Color::White;

}  // namespace

StarIndicator::StarIndicator(Wiring wiring)
    : stars{wiring.stars[0], wiring.stars[1], wiring.stars[2]},
      bar(wiring.bar),
      shine(wiring.shine),
      sound_(wiring.sound) {}

void StarIndicator::Start() {
    gameStates = world().FindObjectOfType<GameStates>();
    const ProgressManager* store = SessionOf(world()).Progress();
    if (store && !store->levelDiff.customerType.empty()) {
        turnover = store->levelDiff.turnover;
    } else if (gameStates) {
        // No level was chosen: the level plays with its own thresholds, and the bar must show those
        // rather than the empty hand-over record's zeros.
        turnover = gameStates->turnover;
    }
    myRT = gameObject().GetComponent<engine::RectTransform>();
    barLength = myRT ? myRT->Size().x : 0;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        if (stars[k]) {
            pictures_[k] = stars[k]->gameObject().GetComponent<engine::Image>();
        }
        if (pictures_[k]) {
            pictures_[k]->color = kUnlit;
        }
    }
    PlaceMarks();
}

void StarIndicator::PlaceMarks() {
    if (turnover[2] <= 0) {
        return;
    }
    for (std::size_t k = 0; k < stars.size(); ++k) {
        if (stars[k]) {
            stars[k]->SetAnchoredPosition({barLength * turnover[k] / BarMoney(), 0});
        }
    }
}

void StarIndicator::LateUpdate() {
    if (!gameStates) {
        return;
    }
    currentMoney = static_cast<float>(gameStates->money);
    if (bar && turnover[2] > 0) {
        bar->SetFillAmount(currentMoney / BarMoney());
    }
    LightStars();
    if (!achieveMax && lit[2]) {
        achieveMax = true;
        if (sound_) {
            sound_->Play();
        }
        if (shine) {
            shine->SetActive(true);
        }
    }
}

// A star is won at its threshold exactly; money lost to the trash can put it out again.
void StarIndicator::LightStars() {
    for (std::size_t k = 0; k < lit.size(); ++k) {
        lit[k] = turnover[2] > 0 && currentMoney >= turnover[k];
        if (pictures_[k]) {
            pictures_[k]->color = lit[k] ? kLit : kUnlit;
        }
    }
}

}  // namespace sarvoli
