// Turns the real time between a display's frames into whole fixed steps of game
// time, so game time stays exactly frame count / fps however the display paces
// its frames. A long stall (a busy page, a debugger) runs at most a few steps and
// drops the rest rather than racing to catch up; after a pause (a hidden page)
// Resume makes the next frame carry no time at all, so nothing jumps.
//   FixedStepLoop loop(60);
//   for (int n = loop.Advance(realMicros); n > 0; --n) scene.Frame(loop.TakeStep());
#pragma once

#include <cstdint>

class FixedStepLoop {
public:
    explicit FixedStepLoop(int fps = 60, int maxStepsPerFrame = 4);

    // Real microseconds since the previous display frame; returns the number of
    // steps to run now.
    int Advance(int64_t realMicros);
    // The length of the next step in microseconds; counts it as taken.
    int64_t TakeStep();
    // The time since the previous frame is forgotten.
    void Resume() { mPaused = true; }

    int64_t Steps() const { return mSteps; }
    int Fps() const { return mFps; }

private:
    int mFps;
    int mMaxSteps;
    int64_t mSteps = 0;
    int64_t mOwed = 0;  // real time not yet turned into steps
    bool mPaused = false;
};
