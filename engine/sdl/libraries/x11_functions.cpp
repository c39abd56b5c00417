// The X11 function the window calls (to ask its display whether OpenGL would run on a graphics card),
// forwarded to libX11 opened on the first call (see engine/core/shared_library.h). The declaration is
// Xlib's own header.
#include <X11/Xlib.h>

#include "engine/core/shared_library.h"

namespace {

const engine::SharedLibrary& X11() {
    static const engine::SharedLibrary library("libX11.so.6");
    return library;
}

}  // namespace

extern "C" {

Bool XQueryExtension(Display* display, _Xconst char* name, int* majorOpcode, int* firstEvent,
                     int* firstError) {
    return ENGINE_CALL_LIBRARY(X11(), XQueryExtension, display, name, majorOpcode, firstEvent, firstError);
}

}  // extern "C"
