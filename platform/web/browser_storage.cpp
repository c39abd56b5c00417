#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include "engine/core/atomic_file.h"

namespace platform {

void KeepWritesInBrowserStorage() {
    engine::SetFileReplacedListener([](const std::filesystem::path&) {
        // The page's copy runs after this frame and joins writes that come while one is running.
        EM_ASM({ Module.sarvoliStorage.persist(); });
    });
}

}  // namespace platform
