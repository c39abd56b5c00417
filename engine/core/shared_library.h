#pragma once

#include <bit>

namespace engine {

// A system library opened when the program first calls into it, so that a run which never needs it (the
// headless bot draws nothing and goes online nowhere) neither maps it nor the dozens of libraries it pulls
// in. The functions the program calls are defined in engine/sdl/libraries and platform/http as small
// forwarders under the library's own names, so the code calls them as if it were linked to the library.
//
// A library or function that cannot be found ends the program the way the dynamic loader would had the
// program been linked to it: one line naming it on stderr and exit status 127.
class SharedLibrary {
  public:
    // Opens the library (its file name, "libSDL2-2.0.so.0"); the library stays open until the program ends.
    explicit SharedLibrary(const char* fileName);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address of one of its functions.
    void* Function(const char* name) const;

  private:
    void* handle_;
};

// Calls the library's own `Declared` (the function its header declares, which the caller defines as this
// forwarder) looked up by `name` once, on its first call.
template <auto Declared, typename... Args>
decltype(auto) CallLibrary(const SharedLibrary& library, const char* name, Args... args) {
    static const auto function = std::bit_cast<decltype(Declared)>(library.Function(name));
    return function(args...);
}

}  // namespace engine

// The body of a forwarder: calls `name` in `library` with the forwarder's arguments.
#define ENGINE_CALL_LIBRARY(library, name, ...) \
    ::engine::CallLibrary<&name>(library, #name __VA_OPT__(, ) __VA_ARGS__)
