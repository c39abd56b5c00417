#pragma once

#include "engine/core/color.h"

namespace engine {
class Slider;
}

namespace sarvoli {

// Gives a slider on a laid-out object its look: a rounded track, a fill from the start to the value and a
// round handle at the value.
void AddSliderParts(engine::Slider& slider, engine::Color track, engine::Color fill, engine::Color handle);

}  // namespace sarvoli
