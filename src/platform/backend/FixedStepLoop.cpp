// The step count and the time owed between frames.
// A frame is let through up to kSlack early, so a display whose frames arrive a
// little before or after 1/fps still gets one step each frame instead of zero
// and then two.
#include "platform/backend/FixedStepLoop.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace {
constexpr int64_t kSlack = 2'000;
constexpr int64_t kMaxFrameMicros = 250'000;
}  // namespace

FixedStepLoop::FixedStepLoop(int fps, int maxStepsPerFrame)
    : mFps(std::max(1, fps)), mMaxSteps(std::max(1, maxStepsPerFrame)) {}

int FixedStepLoop::Advance(int64_t realMicros) {
    if (mPaused) {
        mPaused = false;
        realMicros = 0;
    }
    mOwed += std::clamp<int64_t>(realMicros, 0, kMaxFrameMicros);
    int steps = 0;
    int64_t frame = mSteps;
    while (steps < mMaxSteps) {
        const int64_t step = Clock::FixedStepMicros(frame, mFps);
        if (mOwed + kSlack < step) break;
        mOwed -= step;
        ++steps;
        ++frame;
    }
    if (steps == mMaxSteps) mOwed = std::min<int64_t>(mOwed, Clock::FixedStepMicros(frame, mFps));
    return steps;
}

int64_t FixedStepLoop::TakeStep() { return Clock::FixedStepMicros(mSteps++, mFps); }
