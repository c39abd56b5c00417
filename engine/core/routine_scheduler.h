#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/routine_task.h"
#include "engine/core/time.h"

namespace engine {

// Runs the routines and delayed calls of every component. Owned by the world; driven by its frame loop.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);

    void Invoke(Component* owner, std::function<void()> action, double seconds);
    void CancelInvokes(const Component* owner);
    bool IsInvoking(const Component* owner) const;

    // The routine phase of a frame: delayed calls that are due, then routines whose wait is over.
    void RunDue();
    // Routines waiting for the end of the frame.
    void RunEndOfFrame();

    std::size_t RoutineCount() const { return tasks_.size(); }

  private:
    struct DelayedCall {
        Component* owner;
        std::function<void()> action;
        double due;
        std::int64_t sinceFrame;
        std::uint64_t order;
        bool done = false;
    };

    bool WaitIsOver(const RoutineWait& wait) const;
    void Resume(RoutineTask& task);
    void Halt(RoutineTask& task);
    void RunDueCalls();
    void DropFinished();

    const Time& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::vector<DelayedCall> calls_;
    std::uint64_t nextCallOrder_ = 0;
};

}  // namespace engine
