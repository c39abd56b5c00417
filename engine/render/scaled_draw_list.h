#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// `from`, drawn `scale` times larger: every position, size, clip rectangle and font size multiplied, angles
// and colours kept. A window whose pixels outnumber the view's (full screen, a high-density display) draws
// this list at its own resolution, so shapes and text are made at the size they are seen, not enlarged
// from the view's pixels. `into` keeps its storage from frame to frame.
void ScaleDrawList(const DrawList& from, float scale, DrawList& into);

}  // namespace engine
