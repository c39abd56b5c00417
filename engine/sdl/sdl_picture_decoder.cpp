#include "engine/sdl/sdl_picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <utility>

#include "engine/render/picture_header.h"

namespace engine {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr Load(std::string_view bytes, ImageFormat format) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        return nullptr;
    }
    SurfacePtr loaded(format == ImageFormat::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    return loaded;
}

ImagePixels CopyPixels(const SDL_Surface& rgba) {
    ImagePixels image{rgba.w, rgba.h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.w) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba.h));
    const auto* source = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int row = 0; row < rgba.h; ++row) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(row),
                    source + static_cast<std::ptrdiff_t>(row) * rgba.pitch, rowBytes);
    }
    return image;
}

PictureDecodeResult Refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// SDL_image sets up its PNG and JPEG readers on first use, which is not safe to do from two threads at
// once: it is done on the game's thread, before any decoding thread starts.
void PrepareDecoders() {
    static const bool prepared = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    static_cast<void>(prepared);
}

// What the game's thread and a decoding thread share.
struct Work {
    std::string bytes;
    PictureDecodeResult result;
    std::atomic<bool> done = false;

    void Run() {
        try {
            result = DecodePicture(bytes);
        } catch (const std::exception& failure) {
            result = {std::nullopt, std::string("the picture cannot be decoded: ") + failure.what()};
        }
        bytes.clear();
        done.store(true, std::memory_order_release);
    }
};

// The decoding thread's body; `work` is a shared_ptr<Work> that it owns.
int RunOnThread(void* work) {
    const std::unique_ptr<std::shared_ptr<Work>> owned(static_cast<std::shared_ptr<Work>*>(work));
    (*owned)->Run();
    return 0;
}

class ThreadDecoding final : public PictureDecoding {
  public:
    explicit ThreadDecoding(std::string bytes) : work_(std::make_shared<Work>()) {
        PrepareDecoders();
        work_->bytes = std::move(bytes);
        // SDL keeps the reason of a failed call per thread and frees it only when a thread it started
        // itself ends: on any other thread every picture that fails to decode would leave it behind.
        auto shared = std::make_unique<std::shared_ptr<Work>>(work_);
        SDL_Thread* thread = SDL_CreateThread(RunOnThread, "picture", shared.get());
        if (thread == nullptr) {
            work_->result = {std::nullopt,
                             std::string("the picture cannot be decoded now: ") + SDL_GetError()};
            work_->done.store(true, std::memory_order_release);
            return;
        }
        static_cast<void>(shared.release());  // the thread owns it now
        SDL_DetachThread(thread);
    }

    bool IsDone() const override { return work_->done.load(std::memory_order_acquire); }
    PictureDecodeResult TakeResult() override { return std::move(work_->result); }

  private:
    std::shared_ptr<Work> work_;  // shared with the thread
};

}  // namespace

PictureDecodeResult DecodePicture(std::string_view bytes) {
    const std::optional<ImageHeader> header = ReadImageHeader(bytes);
    if (!header) {
        return Refused("not a PNG or JPEG picture");
    }
    if (header->width < 1 || header->height < 1 || header->width > kMaxImageSide ||
        header->height > kMaxImageSide) {
        return Refused(fmt::format("the picture is {} × {}; at most {} × {} is shown", header->width,
                                   header->height, kMaxImageSide, kMaxImageSide));
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        return Refused("the picture is too large to read");
    }
    const SurfacePtr loaded = Load(bytes, header->format);
    if (!loaded) {
        return Refused(fmt::format("the picture cannot be decoded: {}", SDL_GetError()));
    }
    if (loaded->w != header->width || loaded->h != header->height) {
        return Refused(fmt::format("the picture decodes to {} × {}, not the {} × {} its header declares",
                                   loaded->w, loaded->h, header->width, header->height));
    }
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return Refused(fmt::format("the picture cannot be converted: {}", SDL_GetError()));
    }
    return {CopyPixels(*rgba), ""};
}

std::unique_ptr<PictureDecoding> SdlPictureDecoder::Start(std::string bytes) {
    return std::make_unique<ThreadDecoding>(std::move(bytes));
}

}  // namespace engine
