#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// What the dynamic loader does for a missing linked library: the program cannot go on without it.
[[noreturn]] void CannotLoad(const char* what) {
    const char* reason = dlerror();
    std::fprintf(stderr, "sarvoli: cannot load %s: %s\n", what, reason ? reason : "not found");
    std::fflush(stderr);
    std::_Exit(127);
}

}  // namespace

SharedLibrary::SharedLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) {
        CannotLoad(fileName);
    }
}

void* SharedLibrary::Function(const char* name) const {
    dlerror();
    void* function = dlsym(handle_, name);
    if (!function) {
        CannotLoad(name);
    }
    return function;
}

}  // namespace engine
