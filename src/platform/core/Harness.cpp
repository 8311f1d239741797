// Fixed-step frame driving for tests, the bot and headless runs.
#include "platform/core/Harness.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"

Harness::Harness(int fps) : mFps(std::max(1, fps)) {
    Clock::Main().Reset(true);
    mScene = std::make_unique<Scene>();
}

Harness::~Harness() { mScene.reset(); }

void Harness::StepFrame() {
    ++mFrames;
    mScene->Frame(Clock::FixedStepMicros(mSteps, mFps));
    // Paused frames take no game time: the steps after a pause are those there would have been without it.
    if (!Clock::Main().FramePaused()) ++mSteps;
}

void Harness::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) StepFrame();
}

void Harness::StepSeconds(double seconds) {
    // Frame time, so that it also ends while the clock is paused.
    const int64_t target = Clock::Main().RunMicros() + static_cast<int64_t>(std::llround(seconds * Clock::kMicrosPerSecond));
    while (Clock::Main().RunMicros() < target) StepFrame();
}

bool Harness::StepUntil(const std::function<bool()>& done, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}
