#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool ok = false;
    std::string error;  // empty when ok; otherwise names the path and the system's reason
};

// Replaces `target` with `bytes` so that a crash or power loss leaves either the old or the new file,
// never a torn one: the bytes go to a uniquely named temporary file in the same folder, which is flushed
// to disk and then renamed over the target, and the folder is flushed so the rename lasts. On failure the
// temporary is removed and the old file is untouched. The folder must already exist.
WriteResult WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes);
WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// What a file name says when it is the temporary file of a WriteFileAtomically that never finished (the
// program was killed mid-write): ".<target's file name>.<writer's process id>.<count>.tmp".
struct TemporaryName {
    std::string target;  // the file name the write was to replace
    long writer = 0;     // the process id of the writing program
};
std::optional<TemporaryName> ParseTemporaryName(std::string_view fileName);

// A write past the process's file-size limit (RLIMIT_FSIZE) raises SIGXFSZ, which ends the program. With
// the signal ignored the write fails with EFBIG instead, and WriteFileAtomically reports it like a full
// disk. A program calls this once at start; the setting is process-wide.
void TreatFileSizeLimitAsWriteError();

// Called with the target after every replacement that WriteFileAtomically finished. Where files live in
// memory until copied to lasting storage (a browser page's), the listener copies them then, so a closed
// tab loses nothing that was written. One listener for the process; an empty one stops the calls.
void SetFileReplacedListener(std::function<void(const std::filesystem::path&)> listener);

}  // namespace engine
