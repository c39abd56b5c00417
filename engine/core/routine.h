#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/async_operation.h"

namespace engine {

class Component;
struct RoutineTask;

// A routine is a C++20 coroutine owned by a component and resumed by the engine once per frame (or when
// its wait is over). Write routines as member functions or free functions taking their values as
// parameters: a coroutine made from a capturing lambda keeps its captures in the lambda object, which
// dies before the routine does.
//
//   Routine Countdown(int seconds) {
//       while (seconds-- > 0) co_await WaitForSeconds(1);
//   }
//   StartCoroutine(Countdown(3));
//
// Awaiting another routine runs it as a nested step; the outer routine continues when it ends.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Handle parent;
        RoutineTask* task = nullptr;
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() noexcept {}

  private:
    Handle handle_;
};

// What a suspended routine waits for. Set by the awaitables below, read by the scheduler.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, Predicate, EndOfFrame, Operation };
    Kind kind = Kind::NextFrame;
    std::int64_t sinceFrame = 0;  // frame in which the wait began; waits never end in that frame
    double until = 0;             // scaled or unscaled time at which a timed wait ends
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
};

// The awaitables. Each records its wait on the routine's task; the scheduler resumes the routine.
struct RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

  protected:
    static RoutineTask& TaskOf(Routine::Handle handle) { return *handle.promise().task; }
};

// Resumes in the next frame's routine phase.
struct NextFrame : RoutineAwaitable {
    void await_suspend(Routine::Handle handle) const;
};

// Seconds of scaled time; stands still while the time scale is 0.
struct WaitForSeconds : RoutineAwaitable {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

// Seconds of unscaled time; runs on during a pause.
struct WaitForSecondsRealtime : RoutineAwaitable {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle handle) const;
    double seconds;
};

// Goes on at once if the predicate already holds, else checks it once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// Resumes at the end of the current frame, after drawing and before destruction.
struct WaitForEndOfFrame : RoutineAwaitable {
    void await_suspend(Routine::Handle handle) const;
};

// Resumes once the operation is done (at once when it already is).
struct WaitForOperation {
    explicit WaitForOperation(AsyncOperationPtr operation) : operation(std::move(operation)) {}
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
    AsyncOperationPtr operation;
};

template <class Op>
requires std::is_base_of_v<AsyncOperation, Op> WaitForOperation
operator co_await(std::shared_ptr<Op> operation) {
    return WaitForOperation(std::move(operation));
}

// A started routine. Empty handles are allowed everywhere and mean "no routine".
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineTask>& Task() const { return task_; }

  private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace engine
