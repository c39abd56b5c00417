#include "platform/http/image_decode_task.h"

#include <SDL_image.h>

#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

struct ImageDecodeTask::Work {
    std::string bytes;
    ImageDecodeResult result;
    std::atomic<bool> done = false;

    void Run() {
        try {
            result = DecodeImage(bytes);
        } catch (const std::exception& failure) {
            result = {std::nullopt, std::string("the picture cannot be decoded: ") + failure.what()};
        }
        bytes.clear();
        done.store(true, std::memory_order_release);
    }
};

namespace {

// SDL_image sets up its PNG and JPEG readers on first use, which is not safe to do from two threads at
// once: it is done here, on the game's thread, before any decoding thread starts.
void PrepareDecoders() {
    static const bool prepared = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    static_cast<void>(prepared);
}

}  // namespace

ImageDecodeTask::ImageDecodeTask(std::string bytes) : work_(std::make_shared<Work>()) {
    PrepareDecoders();
    work_->bytes = std::move(bytes);
    try {
        std::thread([work = work_] { work->Run(); }).detach();
    } catch (const std::system_error& failure) {
        work_->result = {std::nullopt, std::string("the picture cannot be decoded now: ") + failure.what()};
        work_->done.store(true, std::memory_order_release);
    }
}

bool ImageDecodeTask::IsDone() const {
    return work_->done.load(std::memory_order_acquire);
}

ImageDecodeResult ImageDecodeTask::TakeResult() {
    return std::move(work_->result);
}

}  // namespace platform
