#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game sees it. Seconds throughout. Scaled time stands still while `timeScale` is 0.
struct Time {
    double deltaTime = 0;          // unscaledDeltaTime × timeScale of the current frame
    double unscaledDeltaTime = 0;  // real (or virtual) duration of the current frame
    double time = 0;               // scaled time since start-up
    double unscaledTime = 0;       // unscaled time since start-up
    double timeScale = 1;
    double fixedDeltaTime = 0.02;  // fixed physics step, in scaled seconds
    std::int64_t frameCount = 0;   // frames begun since start-up; the first frame is 1
    int targetFrameRate = 30;      // frames per second the desktop loop paces to
};

// Waits compare accumulated time against a target. Summing 1/30 s thirty times gives slightly less than
// 1 s in floating point, so a wait counts as over when it is within this margin of its target. The margin
// is far below one frame at any frame rate a game runs at.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
