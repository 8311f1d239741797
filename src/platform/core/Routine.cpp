// Routine ownership, the awaiters' bookkeeping and the runner.
#include "platform/core/Routine.h"

#include "platform/core/Clock.h"
#include "platform/core/RoutineRunner.h"

// Owns coroutine frames and resumes them frame by frame. An awaiter records in the promise what
// the routine waits for, and Tick reads that record to decide whether to resume. Start takes the
// frame out of the Routine and runs its first step; from then on the runner's state owns the
// frame, and handles only watch that state weakly.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = other.mHandle;
        other.mHandle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

void SuspendRoutine(Routine::promise_type& promise, Routine::promise_type::Wait wait, int64_t wakeMicros,
                    std::function<bool()> predicate) {
    promise.wait = wait;
    promise.wakeMicros = wakeMicros;
    // Tick compares this with the current frame, so a routine is not resumed in the frame it
    // suspended in.
    promise.suspendedFrame = Clock::Main().Frame();
    promise.predicate = std::move(predicate);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    using Wait = Routine::promise_type::Wait;
    const int64_t micros = Clock::ToMicros(seconds);
    if (micros <= 0)
        SuspendRoutine(h.promise(), Wait::NextFrame, 0, {});
    else
        SuspendRoutine(h.promise(), Wait::Until, Clock::Main().NowMicros() + micros, {});
}

bool RoutineHandle::IsRunning() const {
    auto state = mState.lock();
    // A routine whose owner is gone reads as ended at once, before Compact has removed it.
    return state && !state->Ended() && !state->ownerLife.expired();
}

void RoutineHandle::Stop() const {
    if (auto state = mState.lock()) RoutineRunner::Stop(state);
}

RoutineRunner::~RoutineRunner() {
    for (auto& state : mStates) Free(*state);
}

void RoutineRunner::Free(RoutineState& state) {
    // A frame cannot be destroyed while its own code runs, so a running one is left for Start or
    // Tick to free after the resume returns. Clearing the handle makes a second call harmless.
    if (state.handle && !state.running) {
        state.handle.destroy();
        state.handle = nullptr;
    }
}

RoutineHandle RoutineRunner::Start(const Component* owner, std::weak_ptr<const void> ownerLife, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    state->ownerLife = std::move(ownerLife);
    // An empty routine is never listed, so the handle returned for it reads as not running.
    if (!state->handle) return RoutineHandle(state);
    // Listed before the first step, so StopAllOf called from within that step finds it.
    mStates.push_back(state);
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->Ended()) Free(*state);
    return RoutineHandle(state);
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
    state->stopped = true;
    Free(*state);  // deferred to the end of its step when it stops itself
}

void RoutineRunner::StopAllOf(const Component* owner) {
    for (auto& state : mStates)
        if (state->owner == owner) Stop(state);
}

void RoutineRunner::Tick() {
    const Clock& clock = Clock::Main();
    using Wait = Routine::promise_type::Wait;
    // Routines started during this tick ran their first step already; they wait for the next frame.
    const size_t count = mStates.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since the resumed step may start routines and so reallocate the
        // list.
        std::shared_ptr<RoutineState> state = mStates[i];
        if (state->Ended() || state->ownerLife.expired()) continue;
        auto& promise = state->handle.promise();
        if (promise.suspendedFrame >= clock.Frame()) continue;
        bool ready = false;
        switch (promise.wait) {
            case Wait::None:
            case Wait::NextFrame: ready = true; break;
            case Wait::Until: ready = clock.NowMicros() >= promise.wakeMicros; break;
            case Wait::Predicate: ready = !promise.predicate || promise.predicate(); break;
        }
        if (!ready || state->Ended()) continue;
        // Cleared before the resume, because the step may set a new wait that must not be
        // overwritten.
        promise.wait = Wait::None;
        promise.predicate = nullptr;
        state->running = true;
        state->handle.resume();
        state->running = false;
        if (state->Ended()) Free(*state);
    }
    Compact();
}

// Slides the live routines down in place, which keeps their start order. Tick calls it after its
// loop, as removing entries during the loop would shift the indices.
void RoutineRunner::Compact() {
    size_t kept = 0;
    for (auto& state : mStates) {
        if (state->ownerLife.expired()) state->stopped = true;
        if (state->Ended()) {
            Free(*state);
            continue;
        }
        mStates[kept++] = std::move(state);
    }
    mStates.resize(kept);
}
