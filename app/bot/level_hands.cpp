/*
 * Turns gestures into a queue of small steps, one per frame, that feed finger events to the input
 * system. Tap and Drag append their steps and a rest, Hesitate puts a rest in front, and Step
 * plays the next one. The steps hold a pointer to this object, so it must stay in place while any
 * are queued.
 */
#include "app/bot/level_hands.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace sarvoli::bot {

void LevelHands::Tap(engine::Vec2 screen) {
    steps_.emplace_back([this, screen] { InputOf(world_).QueueFingerDown(kFinger, screen); });
    steps_.emplace_back([this] { InputOf(world_).QueueFingerUp(kFinger); });
    EndGesture();
}

void LevelHands::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    // With no move step the finger would lift without ever reaching `to`.
    frames = std::max(frames, 1);
    steps_.emplace_back([this, from] { InputOf(world_).QueueFingerDown(kFinger, from); });
    for (int i = 1; i <= frames; ++i) {
        // `t` ends at exactly 1, so the last move lands on `to`: over 8 frames from x 0 to x 80
        // the moves go to 10, 20 and so on up to 80.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const engine::Vec2 point = from + (to - from) * t;
        steps_.emplace_back([this, point] { InputOf(world_).QueueFingerMove(kFinger, point); });
    }
    steps_.emplace_back([this] { InputOf(world_).QueueFingerUp(kFinger); });
    EndGesture();
}

void LevelHands::Hesitate() {
    // Goes to the very front, so it must be called before the gesture's first step has played;
    // later the rest would fall between finger down and finger up.
    steps_.insert(steps_.begin(), static_cast<std::size_t>(pauseFrames_), [] {});
}

void LevelHands::EndGesture() {
    // Counted when queued rather than when played, which LevelBot::Step relies on to see that it
    // acted.
    ++gestures_;
    for (int frame = 0; frame < pauseFrames_; ++frame) {
        steps_.emplace_back([] {});
    }
}

std::optional<engine::Vec2> LevelHands::ScreenPointOf(const engine::GameObject& object) const {
    if (object.GetComponent<engine::RectTransform>()) {
        const auto rect = world_.Module<engine::UiSystem>().ScreenRectOf(object);
        if (!rect) {
            return std::nullopt;
        }
        return engine::Vec2{rect->x + rect->w / 2, rect->y + rect->h / 2};
    }
    return WorldToScreen(object.transform().Position());
}

engine::Vec2 LevelHands::WorldToScreen(engine::Vec2 world) const {
    const engine::Camera* camera = world_.Module<engine::Renderer>().MainCamera();
    // Without a main camera the world point is returned unchanged.
    return camera ? camera->WorldToScreen(world, InputOf(world_).ScreenSize()) : world;
}

void LevelHands::Step() {
    if (steps_.empty()) {
        return;
    }
    steps_.front()();
    steps_.pop_front();
}

}  // namespace sarvoli::bot
