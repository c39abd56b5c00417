/*
 * Connects coroutine frames to the RoutineTask that the scheduler resumes. Awaiting a timer,
 * predicate or operation stores a RoutineWait on the task and suspends; awaiting another routine
 * makes that one the task's leaf and runs it at once. When a leaf ends, control passes to its
 * parent, or the task is marked finished. The awaitables read the promise's task, so it must be
 * set before the first resume.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine_task.h"
#include "engine/core/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// The nested routine joins the outer one's task, so the next resume enters the innermost frame.
// Returning its handle starts it within the same scheduler step.
std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    inner.parent = outer;
    inner.task = outer.promise().task;
    inner.task->leaf = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    // Without a task there is nobody to notify, so control just returns to whoever resumed the
    // coroutine.
    if (task == nullptr) {
        return std::noop_coroutine();
    }
    // With A awaiting B, the end of B makes A the leaf again and continues it immediately. A
    // stopped task skips this, so A never runs on after a stop.
    if (promise.parent && !task->stopped) {
        task->leaf = promise.parent;
        return promise.parent;
    }
    task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    const std::string owner = task && task->owner ? task->owner->TypeName() : "a routine";
    log::Error("routine of {} ended by an exception: {}", owner, what);
    // Stopping the task makes the final awaiter skip the parent: an exception in a nested routine
    // ends the whole chain and is not rethrown in the outer routine.
    if (task) {
        task->stopped = true;
    }
}

namespace {

RoutineWait WaitOf(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return wait;
}

// Stamps the wait with the current frame, which the scheduler compares to keep it from ending too
// early. Replaces the task's previous wait.
void Record(Routine::Handle handle, RoutineWait wait) {
    RoutineTask& task = *handle.promise().task;
    wait.sinceFrame = task.time->frameCount;
    task.wait = std::move(wait);
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle handle) const {
    Record(handle, WaitOf(RoutineWait::Kind::NextFrame));
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    RoutineWait wait = WaitOf(RoutineWait::Kind::ScaledTime);
    // Fixes the end as an absolute time: at 10.0 with 1.5 seconds to wait, it is 11.5.
    wait.until = TaskOf(handle).time->time + seconds;
    Record(handle, std::move(wait));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    RoutineWait wait = WaitOf(RoutineWait::Kind::RealTime);
    wait.until = TaskOf(handle).time->unscaledTime + seconds;
    Record(handle, std::move(wait));
}

void WaitUntil::await_suspend(Routine::Handle handle) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Predicate);
    wait.predicate = std::move(predicate);
    Record(handle, std::move(wait));
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const {
    Record(handle, WaitOf(RoutineWait::Kind::EndOfFrame));
}

void WaitForOperation::await_suspend(Routine::Handle handle) {
    RoutineWait wait = WaitOf(RoutineWait::Kind::Operation);
    wait.operation = std::move(operation);
    Record(handle, std::move(wait));
}

// A task that is already freed counts as not running, just like one that is over.
bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && !task->Over();
}

}  // namespace engine
