#pragma once

#include <SDL.h>

namespace engine {

// Whether OpenGL in this window would be drawn by the processor: an X display that offers no direct
// rendering to a graphics card (a virtual display such as Xvfb, a remote display), or Mesa told to draw
// in software.
bool OpenGlRunsInSoftware(SDL_Window* window);

// The cheapest renderer that draws the window correctly: the OpenGL renderer on a graphics card; SDL's
// software renderer where OpenGL itself runs in software. There the software renderer draws the same
// frames for a fraction of the processor time, and the OpenGL driver (its compiler, a thread per core and
// tens of megabytes) is never loaded. SDL_RENDER_DRIVER, when set, chooses instead. Always able to target
// textures; nullptr when SDL refuses.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

}  // namespace engine
