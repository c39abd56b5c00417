/*
 * Drives coroutines and delayed calls from the frame loop. Start runs a routine up to its first
 * suspension; after that RunDue resumes it when its recorded wait is over, or RunEndOfFrame does
 * for end-of-frame waits. Tasks and calls that end during a pass are only flagged, and leave their
 * lists once the pass is done, so indexes stay valid while user code adds or cancels entries.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // Flagging every task first makes a handle queried during teardown report that its routine is
    // not running. The frames themselves are freed with the tasks.
    for (auto& task : tasks_) {
        task->stopped = true;
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) {
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->time = &time_;
    task->root = routine.Release();
    // Both the promise's task and the leaf must be set before Resume: awaitables write their wait
    // through the first, and resuming goes through the second.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // Listed before the first step runs, so a StopAll made inside that step finds the task.
    tasks_.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto task = handle.Task().lock()) {
        Halt(*task);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Halting can run no user code, so walking the list directly is safe.
    for (const auto& task : tasks_) {
        if (task->owner == owner) {
            Halt(*task);
        }
    }
}

void RoutineScheduler::Halt(RoutineTask& task) {
    if (task.Over()) {
        return;
    }
    task.stopped = true;
    // A routine that stops itself keeps running to its next suspension; its frames are freed after that.
    if (!task.running && task.root) {
        // Clearing `root` first keeps the task's destructor from destroying the frame a second
        // time.
        std::exchange(task.root, {}).destroy();
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // Covers both a routine that ran to its end and one halted while running, whose frame Halt had
    // to leave alone.
    if (task.Over() && task.root) {
        std::exchange(task.root, {}).destroy();
    }
}

bool RoutineScheduler::WaitIsOver(const RoutineWait& wait) const {
    // A wait begun in frame 7 can end in frame 8 at the earliest, even for zero seconds.
    if (time_.frameCount <= wait.sinceFrame) {
        return false;
    }
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::ScaledTime:
            return time_.time + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealTime:
            return time_.unscaledTime + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Predicate:
            return wait.predicate();
        case RoutineWait::Kind::Operation:
            return wait.operation->IsDone();
        // RunEndOfFrame handles these, so the ordinary routine phase must leave them suspended.
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::RunDue() {
    RunDueCalls();
    // Routines started during this pass have already run their first step and wait for a later frame.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the task alive, and the index survives a reallocation of the
        // list when the resumed routine starts another.
        const std::shared_ptr<RoutineTask> task = tasks_[i];
        if (!task->Over() && WaitIsOver(task->wait)) {
            Resume(*task);
        }
    }
    DropFinished();
}

void RoutineScheduler::RunEndOfFrame() {
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<RoutineTask> task = tasks_[i];
        // The starting frame is not compared here, so a wait begun earlier in this frame ends in
        // it.
        if (!task->Over() && task->wait.kind == RoutineWait::Kind::EndOfFrame) {
            // Mark the wait as used up before resuming: the routine may wait for the end of a frame again.
            task->wait.kind = RoutineWait::Kind::NextFrame;
            Resume(*task);
        }
    }
    DropFinished();
}

void RoutineScheduler::DropFinished() {
    std::erase_if(tasks_, [](const auto& task) { return task->Over(); });
}

void RoutineScheduler::Invoke(Component* owner, std::function<void()> action, double seconds) {
    // The delay counts scaled time. The order number settles ties between calls due at the same
    // moment.
    calls_.push_back(
        DelayedCall{owner, std::move(action), time_.time + seconds, time_.frameCount, nextCallOrder_++});
}

void RoutineScheduler::CancelInvokes(const Component* owner) {
    for (auto& call : calls_) {
        if (call.owner == owner) {
            call.done = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [owner](const DelayedCall& call) { return call.owner == owner && !call.done; });
}

void RoutineScheduler::RunDueCalls() {
    // Collects indexes, not references, because an action may add calls and move the vector's
    // storage.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const DelayedCall& call = calls_[i];
        if (!call.done && time_.frameCount > call.sinceFrame && time_.time + kTimeEpsilon >= call.due) {
            due.push_back(i);
        }
    }
    // Earliest due time first, then order of creation: calls due at 2.0 with orders 4 and 5 run in
    // that sequence, after one due at 1.9.
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    for (const std::size_t index : due) {
        // A call made earlier in this pass may have cancelled this one; calls it added sit past `due`.
        if (calls_[index].done) {
            continue;
        }
        // Marked done before it runs, so IsInvoking no longer counts it while its own action
        // executes. The action is moved out because the vector may grow meanwhile.
        calls_[index].done = true;
        const std::function<void()> action = std::move(calls_[index].action);
        action();
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.done; });
}

}  // namespace engine
