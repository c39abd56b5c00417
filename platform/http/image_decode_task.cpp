#include "platform/http/image_decode_task.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <exception>
#include <memory>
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

int ImageDecodeTask::RunOnThread(void* work) {
    const std::unique_ptr<std::shared_ptr<Work>> owned(static_cast<std::shared_ptr<Work>*>(work));
    (*owned)->Run();
    return 0;
}

ImageDecodeTask::ImageDecodeTask(std::string bytes) : work_(std::make_shared<Work>()) {
    PrepareDecoders();
    work_->bytes = std::move(bytes);
    // SDL keeps the reason of a failed call per thread and frees it only when a thread it started itself
    // ends: on any other thread every picture that fails to decode would leave it behind.
    auto shared = std::make_unique<std::shared_ptr<Work>>(work_);
    SDL_Thread* thread = SDL_CreateThread(RunOnThread, "picture", shared.get());
    if (thread == nullptr) {
        work_->result = {std::nullopt, std::string("the picture cannot be decoded now: ") + SDL_GetError()};
        work_->done.store(true, std::memory_order_release);
        return;
    }
    static_cast<void>(shared.release());  // the thread owns it now
    SDL_DetachThread(thread);
}

bool ImageDecodeTask::IsDone() const {
    return work_->done.load(std::memory_order_acquire);
}

ImageDecodeResult ImageDecodeTask::TakeResult() {
    return std::move(work_->result);
}

}  // namespace platform
