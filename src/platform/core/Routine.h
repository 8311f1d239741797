// A resumable timed routine on C++20 coroutines. A function returning Routine may
//   co_await NextFrame{};          // resume in the next frame
//   co_await WaitSeconds{t};       // resume at the first frame at which t s of game
//                                  // time have passed; t <= 0 means the next frame
//   co_await WaitUntil{predicate}; // resume at the first later frame it holds
//   co_await handle;               // resume once another routine has ended
// Routines are started by a component (Component::StartRoutine) and run by the
// scene's RoutineRunner; the first step runs at once, inside StartRoutine.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/core/Coroutine.h"

struct RoutineState;

// Refers to a started routine; stays valid (and reads as ended) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : mState(std::move(state)) {}
    bool IsRunning() const;
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return !mState.owner_before(other.mState) && !other.mState.owner_before(mState); }

    // Awaiting a handle resumes the awaiting routine in the first frame after it ended.
    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> h) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> mState;
};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Until, Predicate };
        Wait wait = Wait::None;
        int64_t wakeMicros = 0;
        int64_t suspendedFrame = 0;
        std::function<bool()> predicate;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to a runner.
    Handle Release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(mHandle); }

private:
    explicit Routine(Handle h) : mHandle(h) {}
    Handle mHandle = nullptr;
};

// Marks the routine's promise as waiting; the awaiters below only fill it in.
void SuspendRoutine(Routine::promise_type& promise, Routine::promise_type::Wait wait, int64_t wakeMicros,
                    std::function<bool()> predicate);

struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { SuspendRoutine(h.promise(), Routine::promise_type::Wait::NextFrame, 0, {}); }
    void await_resume() const {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

// Name the predicate before awaiting (`auto ready = [..] {..}; co_await
// WaitUntil{ready};`): GCC 12 destroys a lambda written inside the co_await
// expression twice, which frees what the lambda captured while it is still used.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        SuspendRoutine(h.promise(), Routine::promise_type::Wait::Predicate, 0, predicate);
    }
    void await_resume() const {}
};

template <class Promise>
void RoutineHandle::await_suspend(coro::coroutine_handle<Promise> h) const {
    auto state = mState;
    SuspendRoutine(h.promise(), Routine::promise_type::Wait::Predicate, 0,
                   [state] { return !RoutineHandle(state).IsRunning(); });
}
