/*
 * Combines colour and tint channel by channel; the group alpha scales alpha only.
 */
#include "engine/ui/graphic.h"

namespace engine {

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * groupAlpha};
}

}  // namespace engine
