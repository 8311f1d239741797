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
    mScene->Frame(Clock::FixedStepMicros(mFrames++, mFps));
}

void Harness::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) StepFrame();
}

void Harness::StepSeconds(double seconds) {
    const int64_t target = Clock::Main().NowMicros() + static_cast<int64_t>(std::llround(seconds * Clock::kMicrosPerSecond));
    while (Clock::Main().NowMicros() < target) StepFrame();
}

bool Harness::StepUntil(const std::function<bool()>& done, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepFrame();
    }
    return done();
}
