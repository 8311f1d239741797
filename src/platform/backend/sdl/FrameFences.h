// Keeps the GL driver from queueing frames without bound: after each present a
// fence goes into the command stream, and once more than `maxInFlight` frames
// are queued the oldest one is waited for. A driver that says it waits for the
// display but does not (SDL's offscreen driver) would otherwise let a fast loop
// pile up frames, and memory, in its queue.
// A GL context without fences finishes each frame before the next one, through
// the fallback given; a renderer without GL (software) draws as it is called
// and needs neither.
//   FrameFences fences(2);
//   SDL_RenderPresent(r); fences.FramePresented();
#pragma once

#include <deque>
#include <functional>

class FrameFences {
public:
    // `finish` waits until everything drawn so far is done; used without fences.
    FrameFences(int maxInFlight, std::function<void()> finish);
    ~FrameFences();
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;

    // Call right after the present, with the renderer's GL context current.
    void FramePresented();
    // Frames given to the driver and not yet known to be done.
    int InFlight() const { return static_cast<int>(mFences.size()); }

private:
    using Sync = struct GLsyncOpaque*;
    void Load();

    int mMaxInFlight;
    std::function<void()> mFinish;
    bool mLoaded = false;
    bool mGl = false;
    Sync (*mFenceSync)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*mClientWaitSync)(Sync sync, unsigned flags, unsigned long long timeout) = nullptr;
    void (*mDeleteSync)(Sync sync) = nullptr;
    std::deque<Sync> mFences;
};
