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
// real finger's would be, so the game sees exactly what a person's input would give it.
class LevelHands {
  public:
    explicit LevelHands(engine::World& world) : world_(world) {}

    // True while a gesture still has frames to play.
    bool Busy() const { return !steps_.empty(); }

    // Down on `screen` in one frame, up in the next.
    void Tap(engine::Vec2 screen);
    // Down on `from`, moved to `to` over `frames` frames, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8);

    // The screen point of an interface element's centre or of a world object's position; nullopt when
    // it is not on screen.
    std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& object) const;
    engine::Vec2 WorldToScreen(engine::Vec2 world) const;

    // Queues this frame's part of the gesture; call once before each frame.
    void Step();

  private:
    static constexpr int kFinger = 0;

    engine::World& world_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace sarvoli::bot
