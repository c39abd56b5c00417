#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life_token.h"
#include "engine/core/vec2.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace sarvoli {

class BowlCleanGame;

// Sits on every dirty bowl and turns rubbing into cleaning. A finger anywhere on the screen rubs (the
// finger events are global); each change of the finger's horizontal direction takes |lastDrag.x -
// dragPos.x| / 55 off the dirt, so a full left-right reversal cleans 2/55 and about 28 brisk reversals
// clean a bowl. Each reversal plays the rubbing sound and lets bubbles out. A zero movement counts as
// rightwards, so a finger held still after a leftward stroke cleans 1/55 once and then nothing.
//
// On a keyboard, Left and Right pressed in turn rub the same way: each press is one stroke of length 1 in
// its direction.
//
// A bowl reports itself clean exactly once; after that it stops rubbing and only slides out. Nothing rubs
// while the game clock is stopped (the pause screen).
class TouchClean : public engine::Component {
  public:
    static constexpr float kStrokesPerBowl = 55;
    // Movements this short (in normalised units) are no movement at all.
    static constexpr float kStillMovement = 0.00001f;
    static constexpr const char* kCanvasName = "Canvas";

    engine::WeakRef<engine::SpriteRenderer> dirtyBowl;  // its colour's alpha is the dirt left
    engine::WeakRef<engine::Image> cleanBar;            // its fill shows the dirt left (1 full, 0 empty)
    engine::WeakRef<BowlCleanGame> bowlGameScript;
    engine::WeakRef<engine::AudioSource> audioSource;  // the rubbing sound, taken on the first frame
    int draggingFinger = -1;                           // -1 while no finger is down
    engine::Vec2 dragPos;                              // this frame's normalised movement
    engine::Vec2 lastDrag;                             // the previous frame's
    engine::Color dirtyBowlColor;                      // working copy of the dirt's colour
    engine::WeakRef<engine::GameObject> childCanvas;   // the clean bar's canvas, shown once the bowl stands
    engine::WeakRef<engine::ParticleEmitter> bubbleParticle;

    void ShowCanvas();
    // What is left of the dirt, 1 (dirty) to 0 (clean).
    float DirtLeft() const;
    bool ReportedClean() const { return reportedClean_; }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnKeyDown(engine::Key key);
    bool Playing() const;
    // This frame's movement: a key stroke, else the held finger's screen movement; nullopt without either.
    std::optional<engine::Vec2> Stroke() const;
    void Rub(engine::Vec2 stroke);
    void ReportClean();
    void SetBubbles(bool on);

    std::optional<engine::Vec2> keyStroke_;
    bool reportedClean_ = false;
    engine::SubscriptionId downSubscription_ = 0;
    engine::SubscriptionId upSubscription_ = 0;
    engine::SubscriptionId keySubscription_ = 0;
};

}  // namespace sarvoli
