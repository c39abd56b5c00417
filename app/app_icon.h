#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/sdl/offscreen_drawer.h"

namespace sarvoli::app {

// The game's icon, drawn like every other picture: a bowl of Mirot on a cream plate over the stall's
// dark wood, filling the square so it needs no transparency.
engine::DrawList AppIconDrawList(int size);

// The icon drawn at size × size pixels, or nullptr with `error` saying why. Needs an SdlSession.
std::unique_ptr<engine::OffscreenDrawer> DrawAppIcon(int size, std::string& error);

}  // namespace sarvoli::app
