#pragma once

#include "engine/core/vec2.h"
#include "engine/render/draw_list.h"

namespace engine {

// Where a text block sits in its box, as fractions of the free space: 0 left/top, 1 right/bottom.
constexpr Vec2 AlignmentOf(TextAlign align) {
    const int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace engine
