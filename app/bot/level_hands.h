#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/vec2.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace sarvoli::bot {

// A player's finger on the level, one gesture at a time: taps and drags are spread over frames the way a
// real finger's would be, so the game sees exactly what a person's input would give it. After each
// gesture the hand rests `pauseFrames` frames, a person's time to look and think before the next one.
class LevelHands {
  public:
    explicit LevelHands(engine::World& world, int pauseFrames = 0)
        : world_(world), pauseFrames_(pauseFrames) {}

    // True while a gesture or the pause after it still has frames to play.
    bool Busy() const { return !steps_.empty(); }
    // Taps and drags begun so far.
    int Gestures() const { return gestures_; }

    // Down on `screen` in one frame, up in the next.
    void Tap(engine::Vec2 screen);
    // Down on `from`, moved to `to` over `frames` frames, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);

    // The screen point of an interface element's centre or of a world object's position; nullopt when
    // it is not on screen.
    std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& object) const;
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;

    // The gesture just queued waits the pause before it begins: the time a person needs to see what came up
    // while they were watching.
    void Hesitate();

    // Queues this frame's part of the gesture; call once before each frame.
    void Step();

  private:
    static constexpr int kFinger = 0;

    // Counts the gesture just queued and rests after it.
    void EndGesture();

    engine::World& world_;
    int pauseFrames_ = 0;
    int gestures_ = 0;
    std::deque<std::function<void()>> steps_;
};

}  // namespace sarvoli::bot
