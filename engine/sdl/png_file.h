#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes `surface` to `file` as a PNG. The picture is encoded in memory first and then written with every
// write checked, so a full disk or a file that cannot grow is reported instead of leaving a cut-off
// picture behind (a partly written regular file is removed). Returns an error text naming the file, empty
// on success.
std::string SavePngFile(SDL_Surface& surface, const std::string& file);

}  // namespace engine
