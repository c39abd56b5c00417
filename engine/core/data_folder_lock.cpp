/*
 * Ties an exclusive file lock to the life of one open descriptor. Take opens the lock file, tries
 * the lock once and wraps the outcome in an object. That object owns the descriptor until it is
 * moved from, assigned over or destroyed.
 */
#include "engine/core/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock DataFolderLock::Take(const std::filesystem::path& folder, std::string* error) {
    const std::filesystem::path file = folder / kFileName;
    // Neither a symbolic link nor a named pipe stands in for the file.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        if (error) {
            *error = file.string() + ": " + std::strerror(errno);
        }
        return {};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so the reason is saved first.
        const int reason = errno;
        ::close(descriptor);
        if (error) {
            *error = file.string() + ": " + std::strerror(reason);
        }
        // flock locks belong to the open file, not the process, so a second Take within this
        // program also gets HeldByAnother.
        return DataFolderLock(-1, reason == EWOULDBLOCK ? Result::HeldByAnother : Result::CannotCreate);
    }
    return DataFolderLock(descriptor, Result::Held);
}

DataFolderLock::~DataFolderLock() {
    Release();
}

// The source is left with -1 so its destructor closes nothing, but it keeps its old result_.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), result_(other.result_) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    // Without this test, assigning an object to itself would drop its lock.
    if (this != &other) {
        Release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        result_ = other.result_;
    }
    return *this;
}

void DataFolderLock::Release() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);  // closing the last descriptor drops the lock
        descriptor_ = -1;
    }
}

}  // namespace engine
