// Runs the started routines of one scene, once a frame, in the order they were
// started. A routine whose owner was destroyed, or that was stopped, never
// resumes again; its coroutine frame is freed as soon as it is not executing.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

class Component;

struct RoutineState {
    Routine::Handle handle;
    const Component* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    bool running = false;
    bool stopped = false;

    bool Ended() const { return stopped || !handle || handle.done(); }
};

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the first step at once; returns an ended handle for an empty routine.
    RoutineHandle Start(const Component* owner, std::weak_ptr<const void> ownerLife, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(const Component* owner);

    // Resumes every routine whose wait is over at the clock's current frame.
    void Tick();
    size_t Count() const { return mStates.size(); }

private:
    static void Free(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> mStates;
};
