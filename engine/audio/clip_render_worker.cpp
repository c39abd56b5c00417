#include "engine/audio/clip_render_worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

namespace {

std::atomic<ClipRendering> rendering{ClipRendering::OnFirstUse};

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A single-threaded browser page has no worker to start: its clips are made when first played.
constexpr bool kWorkerAvailable = false;
#else
constexpr bool kWorkerAvailable = true;
#endif

// One thread for the whole process, started by the first clip queued and joined at exit. At exit it
// finishes the clip in hand and drops the rest of the queue.
class RenderWorker {
  public:
    static RenderWorker& Instance() {
        static RenderWorker worker;
        return worker;
    }

    ~RenderWorker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void Push(const AudioClipPtr& clip) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(clip);
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Run(); });
            }
        }
        // The worker and the idle waiters share changed_, so notifying just one could wake a
        // waiter and leave the worker asleep.
        changed_.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            // Null if the clip was destroyed while waiting; otherwise this keeps it alive through
            // Samples().
            const AudioClipPtr clip = queue_.front().lock();
            queue_.pop_front();
            // Set before unlocking, or WaitUntilIdle could see an empty queue and return in
            // mid-render.
            busy_ = true;
            lock.unlock();
            if (clip) {
                clip->Samples();
            }
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::weak_ptr<const AudioClip>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

void SetClipRendering(ClipRendering mode) {
    rendering.store(mode);
}

ClipRendering CurrentClipRendering() {
    return rendering.load();
}

void RenderInBackground(const AudioClipPtr& clip) {
    if (kWorkerAvailable && clip && !clip->Rendered()) {
        RenderWorker::Instance().Push(clip);
    }
}

void WaitForBackgroundRendering() {
    RenderWorker::Instance().WaitUntilIdle();
}

}  // namespace engine
