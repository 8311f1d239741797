// The headless harness: a scene run by a fixed step on the simulated clocks.
// Frame n ends at exactly n / fps seconds (integer microseconds, no drift), so a
// 1 s wait at 60 frames a second takes exactly 60 frames.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Scene.h"

class Harness {
public:
    explicit Harness(int fps = 60);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Scene& GetScene() { return *mScene; }
    Node& Root() { return mScene->Root(); }
    int Fps() const { return mFps; }

    void StepFrame();
    void StepFrames(int64_t frames);
    // Steps whole frames until at least `seconds` have passed (game time, and
    // frame time while the clock is paused).
    void StepSeconds(double seconds);
    // Steps until `done` holds, at most `maxFrames` frames; true when it held.
    bool StepUntil(const std::function<bool()>& done, int64_t maxFrames);
    int64_t Frames() const { return mFrames; }

private:
    int mFps;
    int64_t mFrames = 0;
    int64_t mSteps = 0;  // frames that took game time
    std::unique_ptr<Scene> mScene;
};
