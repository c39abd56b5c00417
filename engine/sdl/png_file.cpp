/*
 * Turns a surface into PNG bytes in memory, then copies those bytes to disk with plain system
 * calls. SDL_image writes through a small custom SDL stream whose callbacks append to a vector, so
 * encoding errors show up before the target file is opened. Disk errors come back as errno values,
 * and both kinds become one text for the caller.
 */
#include "engine/sdl/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

// An SDL stream that appends everything written to a byte buffer. The encoder only writes forwards, so
// seeking is limited to asking where the end is.
Sint64 BufferSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<Bytes*>(stream->hidden.unknown.data1)->size());
}

// Offset 0 from the current position or from the end gives the same answer, because writing always
// happens at the end. Any other request fails with -1, the value SDL_SetError returns.
Sint64 BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset != 0 || whence == RW_SEEK_SET) {
        return SDL_SetError("a PNG being encoded can only be asked for its size");
    }
    return BufferSize(stream);
}

size_t BufferRead(SDL_RWops* /*stream*/, void* /*destination*/, size_t /*size*/, size_t /*count*/) {
    SDL_SetError("a PNG being encoded cannot be read");
    return 0;
}

// SDL counts in items, not bytes: 3 items of 4 bytes append 12 bytes and return 3.
size_t BufferWrite(SDL_RWops* stream, const void* source, size_t size, size_t count) {
    auto* bytes = static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const unsigned char*>(source);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

// Frees only the stream; the byte buffer belongs to the caller of EncodePng and outlives it.
int BufferClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool EncodePng(SDL_Surface& surface, Bytes& bytes, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        error = SDL_GetError();
        return false;
    }
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->hidden.unknown.data1 = &bytes;
    // The 1 hands the stream over to SDL_image, which closes it through BufferClose, so it must
    // not be freed here.
    if (IMG_SavePNG_RW(&surface, stream, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

// 0 on success, else the errno of the step that failed (the close included: some file systems report a
// full disk only there).
int WriteAll(const std::string& file, const Bytes& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written >= 0) {
            // A write may accept only part of the data; the next turn goes on from there. One
            // interrupted by a signal (EINTR) is simply tried again.
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // The first error wins: a failing close does not replace the reason a write already gave.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

}  // namespace

std::string SavePngFile(SDL_Surface& surface, const std::string& file) {
    Bytes bytes;
    std::string encodeError;
    if (!EncodePng(surface, bytes, encodeError)) {
        return "cannot write the screenshot " + file + ": " + encodeError;
    }
    if (const int error = WriteAll(file, bytes); error != 0) {
        std::error_code ignored;
        // Only a regular file is removed, so a failed write to a device such as /dev/full does not
        // delete the device's entry.
        if (std::filesystem::is_regular_file(file, ignored)) {
            std::filesystem::remove(file, ignored);
        }
        return "cannot write the screenshot " + file + ": " + std::generic_category().message(error);
    }
    return {};
}

}  // namespace engine
