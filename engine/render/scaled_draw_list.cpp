/*
 * Copies a draw list and multiplies its pixel measures by one factor, leaving angles, fill amounts
 * and pictureScale as they are because they do not depend on resolution.
 */
#include "engine/render/scaled_draw_list.h"

namespace engine {

void ScaleDrawList(const DrawList& from, float scale, DrawList& into) {
    into.clearColor = from.clearColor;
    // The two lists must be distinct, since assign may not read from the vector it fills.
    into.commands.assign(from.commands.begin(), from.commands.end());
    for (DrawCommand& command : into.commands) {
        command.centre = command.centre * scale;
        command.size = command.size * scale;
        command.fontSize *= scale;
        if (command.clip) {
            ScreenRect& clip = *command.clip;
            clip = {clip.x * scale, clip.y * scale, clip.w * scale, clip.h * scale};
        }
    }
}

}  // namespace engine
