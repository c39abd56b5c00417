#pragma once

#include <memory>
#include <string>

#include "platform/http/image_decoder.h"

namespace platform {

// Decodes a downloaded picture on a thread of its own, so that no frame waits for it: the largest picture
// accepted takes longer than a frame to decode. The game asks IsDone once per frame and then takes the
// result. Destroying a task never waits either: its thread finishes by itself and its result is dropped.
class ImageDecodeTask {
  public:
    explicit ImageDecodeTask(std::string bytes);

    bool IsDone() const;
    // The decoded picture or why there is none; only once IsDone, and only once.
    ImageDecodeResult TakeResult();

  private:
    struct Work;
    // The decoding thread's body; `work` is a shared_ptr<Work> that it owns.
    static int RunOnThread(void* work);

    std::shared_ptr<Work> work_;  // shared with the thread
};

}  // namespace platform
