#include "engine/core/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, reporting the error a delayed write may only show at close; 0 on success.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string TemporaryFileName(const std::filesystem::path& target, unsigned count) {
    return fmt::format(".{}.{}.{}{}", target.filename().string(), static_cast<long>(::getpid()), count,
                       kTemporarySuffix);
}

// The digits after the last '.' of `text`, cut off it; nothing when there are none.
std::optional<long> CutNumber(std::string_view& text) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(dot + 1);
    long number = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || problem != std::errc{} || end != digits.data() + digits.size() ||
        digits[0] == '-') {
        return std::nullopt;
    }
    text = text.substr(0, dot);
    return number;
}

// Creates a new file next to `target` that no other writer can be using; the mode 0666 is narrowed by
// the umask as for any new file. On failure `error` holds the errno.
FileDescriptor CreateTemporaryNextTo(const std::filesystem::path& target, std::filesystem::path& temporary,
                                     int& error) {
    static std::atomic<unsigned> counter{0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = FolderOf(target) / TemporaryFileName(target, counter++);
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        error = fd.Valid() ? 0 : errno;
        if (error != EEXIST) {
            return fd;
        }
    }
    return FileDescriptor(-1);
}

// 0 on success, else the errno of the failed write.
int WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A file system that takes nothing and reports no error would have this loop spin for ever.
        if (written == 0) {
            return EIO;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

// A folder that cannot be flushed does not undo the rename that already happened, so this only warns.
void FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid() || ::fsync(fd.Get()) != 0) {
        // Some file systems cannot flush a folder at all; the rename is as durable as they allow.
        if (errno != EINVAL) {
            log::Warning("cannot flush folder {}: {}", folder.string(), Reason(errno));
        }
    }
}

std::function<void(const std::filesystem::path&)>& FileReplacedListener() {
    static std::function<void(const std::filesystem::path&)> listener;
    return listener;
}

WriteResult Failure(const std::filesystem::path& target, std::string_view step, int error) {
    return {false, fmt::format("cannot write {}: {}: {}", target.string(), step, Reason(error))};
}

}  // namespace

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes) {
    std::filesystem::path temporary;
    int error = 0;
    FileDescriptor fd = CreateTemporaryNextTo(target, temporary, error);
    if (!fd.Valid()) {
        return Failure(target, fmt::format("cannot create temporary file {}", temporary.string()), error);
    }
    error = WriteAll(fd.Get(), bytes);
    std::string_view step = "writing the temporary file failed";
    if (error == 0 && ::fsync(fd.Get()) != 0) {
        error = errno;
        step = "flushing the temporary file failed";
    }
    if (const int closeError = fd.Close(); error == 0 && closeError != 0) {
        error = closeError;
        step = "closing the temporary file failed";
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        step = "renaming the temporary file over it failed";
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Failure(target, step, error);
    }
    FlushFolder(FolderOf(target));
    if (const auto& listener = FileReplacedListener()) {
        listener(target);
    }
    return {true, {}};
}

std::optional<TemporaryName> ParseTemporaryName(std::string_view fileName) {
    if (fileName.size() <= 1 + kTemporarySuffix.size() || !fileName.starts_with('.') ||
        !fileName.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    std::string_view rest = fileName.substr(1, fileName.size() - 1 - kTemporarySuffix.size());
    if (!CutNumber(rest)) {
        return std::nullopt;
    }
    const std::optional<long> writer = CutNumber(rest);
    if (!writer || rest.empty()) {
        return std::nullopt;
    }
    return TemporaryName{std::string(rest), *writer};
}

void TreatFileSizeLimitAsWriteError() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void SetFileReplacedListener(std::function<void(const std::filesystem::path&)> listener) {
    FileReplacedListener() = std::move(listener);
}

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFileAtomically(target, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace engine
