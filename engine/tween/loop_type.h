#pragma once

namespace engine {

// How a looping tween repeats.
enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end value to the start value
    Incremental,  // every loop continues from where the previous one ended, by the same change
};

}  // namespace engine
