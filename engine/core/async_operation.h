#pragma once

#include <memory>

namespace engine {

// Something that finishes in a later frame (a scene load or unload, an HTTP request). A routine that
// awaits it resumes in the routine phase of the frame in which it is done, or later.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    // 0 to 1.
    float Progress() const { return done_ ? 1.0f : progress_; }

    void MarkDone() { done_ = true; }
    void SetProgress(float progress) { progress_ = progress; }

  private:
    bool done_ = false;
    float progress_ = 0;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
