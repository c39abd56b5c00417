#pragma once

namespace sarvoli::app {

// Desktops match a window to its launcher by the window's class (X11) or application id (Wayland), which
// must be the desktop entry's name, com.sarvoli.game; SDL would name both after the program file. A class
// the player set through SDL's own variables is kept.
void NameWindowsAfterTheApplication();

}  // namespace sarvoli::app
