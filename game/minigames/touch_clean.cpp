#include "game/minigames/touch_clean.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_system.h"
#include "game/minigames/bowl_clean_game.h"

namespace sarvoli {

namespace {

// The sign of 0 is +1: a finger that stops counts as moving right.
int Sign(float value) {
    return value >= 0 ? 1 : -1;
}

}  // namespace

void TouchClean::Start() {
    if (dirtyBowl) {
        dirtyBowlColor = dirtyBowl->color;
    }
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    bubbleParticle = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
    childCanvas = gameObject().Find(kCanvasName);
    if (childCanvas) {
        childCanvas->SetActive(false);
    }
}

void TouchClean::OnEnable() {
    auto& input = InputOf(world());
    downSubscription_ = input.onFingerDown.Subscribe([this](const engine::Finger& f) { OnFingerDown(f); });
    upSubscription_ = input.onFingerUp.Subscribe([this](const engine::Finger& f) { OnFingerUp(f); });
    keySubscription_ = input.onKeyDown.Subscribe([this](engine::Key key) { OnKeyDown(key); });
    // Left and right rub the bowl, so they do not move the keyboard's focus as well.
    world().Module<engine::UiSystem>().Focus().ClaimArrows(engine::KeyboardFocus::Arrows::Horizontal);
    // A player who keeps rubbing while the next bowl slides in goes on cleaning it without lifting the
    // finger: the bowl takes a finger that is already down.
    for (const engine::Finger& finger : input.Fingers()) {
        if (!finger.up) {
            draggingFinger = finger.index;
        }
    }
}

void TouchClean::OnDisable() {
    auto& input = InputOf(world());
    input.onFingerDown.Unsubscribe(downSubscription_);
    input.onFingerUp.Unsubscribe(upSubscription_);
    input.onKeyDown.Unsubscribe(keySubscription_);
    world().Module<engine::UiSystem>().Focus().ReleaseArrows(engine::KeyboardFocus::Arrows::Horizontal);
    keyStroke_.reset();
    SetBubbles(false);
}

void TouchClean::OnFingerDown(const engine::Finger& finger) {
    draggingFinger = finger.index;
}

void TouchClean::OnFingerUp(const engine::Finger& finger) {
    if (finger.index == draggingFinger) {
        draggingFinger = -1;
    }
}

void TouchClean::OnKeyDown(engine::Key key) {
    if (key == engine::Key::Left) {
        keyStroke_ = engine::Vec2{-1, 0};
    } else if (key == engine::Key::Right) {
        keyStroke_ = engine::Vec2{1, 0};
    }
}

// The pause screen stops the game clock but not the finger events: a finger moving over it must not
// clean a bowl the player cannot see being worked on.
bool TouchClean::Playing() const {
    return bowlGameScript && bowlGameScript->gameState == BowlCleanGame::GameState::GAMEPLAY &&
           world().time().timeScale > 0;
}

std::optional<engine::Vec2> TouchClean::Stroke() const {
    if (keyStroke_) {
        return keyStroke_;
    }
    if (draggingFinger < 0) {
        return std::nullopt;
    }
    const engine::Finger* finger = InputOf(world()).FindFinger(draggingFinger);
    return finger ? std::optional(finger->ScreenDelta()) : std::nullopt;
}

void TouchClean::Update() {
    if (const auto stroke = Stroke(); stroke && Playing()) {
        Rub(*stroke);
    }
    keyStroke_.reset();
    if (dirtyBowlColor.a <= 0) {
        ReportClean();
    }
    if (bowlGameScript && bowlGameScript->gameState == BowlCleanGame::GameState::END) {
        SetEnabled(false);
    }
}

void TouchClean::Rub(engine::Vec2 stroke) {
    dragPos = stroke.Length() <= kStillMovement ? engine::Vec2{} : stroke.Normalized();
    if (Sign(dragPos.x) != Sign(lastDrag.x)) {
        if (audioSource) {
            audioSource->Play();
        }
        dirtyBowlColor.a -= std::abs(lastDrag.x - dragPos.x) / kStrokesPerBowl;
        if (dirtyBowl) {
            engine::Color shown = dirtyBowlColor;
            shown.a = std::max(0.0f, shown.a);
            dirtyBowl->color = shown;
        }
        if (cleanBar) {
            cleanBar->SetFillAmount(dirtyBowlColor.a);
        }
        SetBubbles(true);
    } else {
        SetBubbles(false);
    }
    lastDrag = dragPos;
}

// Once only: the bowl then stops listening, so rubbing while it slides out neither cleans it again nor
// counts it twice.
void TouchClean::ReportClean() {
    if (reportedClean_) {
        return;
    }
    reportedClean_ = true;
    if (childCanvas) {
        childCanvas->SetActive(false);
    }
    SetEnabled(false);
    if (bowlGameScript) {
        bowlGameScript->BowlCleaned(*this);
    }
}

void TouchClean::ShowCanvas() {
    if (childCanvas && !reportedClean_) {
        childCanvas->SetActive(true);
    }
}

float TouchClean::DirtLeft() const {
    return std::clamp(dirtyBowlColor.a, 0.0f, 1.0f);
}

void TouchClean::SetBubbles(bool on) {
    if (bubbleParticle) {
        bubbleParticle->SetEmitting(on);
    }
}

}  // namespace sarvoli
