/*
 * Turns failures to make a folder or write a file into one line on standard error and a false
 * result.
 */
#include "app/report_files.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/core/atomic_file.h"

namespace sarvoli::app {

bool MakeFolderOrReport(const std::filesystem::path& folder) {
    // With an error code the call does not throw. A folder that already exists leaves the code
    // clear, so success is read from it.
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        fmt::print(stderr, "sarvoli: cannot make {}: {}\n", folder.string(), failure.message());
    }
    return !failure;
}

bool WriteReportFile(const std::filesystem::path& file, const std::string& text) {
    const engine::WriteResult written = engine::WriteFileAtomically(file, text);
    if (!written.ok) {
        // The writer's reason already says "cannot write" with the path.
        fmt::print(stderr, "sarvoli: {}\n", written.error);
    }
    return written.ok;
}

}  // namespace sarvoli::app
