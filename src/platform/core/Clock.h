// The engine's clock: game time in whole microseconds, advanced once a frame by
// the frame loop, and the wall clock in 100 ns ticks. When simulated (headless
// runs and tests) the wall clock follows game time from a fixed epoch, so
// recorded spacings replay exactly; the epoch is a local midnight, whatever the
// machine's time zone. The real wall clock counts from UTC, and the local time
// adds the zone's offset at that instant (the TZ setting, as localtime_r reads it).
// Paused, frames go on but game time stands still: NowMicros keeps its value,
// DeltaMicros is 0 and the scene runs no routines and no tweens, while the wall
// clock runs on; RunMicros counts the length of every frame, paused or not.
#pragma once

#include <cstdint>
#include <functional>

class Clock {
public:
    static constexpr int64_t kMicrosPerSecond = 1'000'000;
    // 2026-01-01 00:00:00 in 100 ns ticks since 0001-01-01, the simulated wall clock's start.
    static constexpr int64_t kSimulatedEpochTicks = 639'028'224'000'000'000;
    // 1970-01-01 00:00:00 UTC in the same ticks.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    static Clock& Main();

    int64_t NowMicros() const { return mNowMicros; }
    float Time() const { return static_cast<float>(static_cast<double>(mNowMicros) / kMicrosPerSecond); }
    int64_t DeltaMicros() const { return mDeltaMicros; }
    int64_t Frame() const { return mFrame; }

    // Wall time in 100 ns ticks since 0001-01-01 (real: UTC), for spacings: it
    // does not leap when the zone's offset changes.
    int64_t WallTicks() const;
    // Game time in 100 ns ticks: what play records are stamped with, so that their
    // spacing is the play's whatever the wall clock did meanwhile.
    int64_t GameTicks() const { return mNowMicros * 10; }
    // Moves a simulated wall clock on without game time, as a real one runs on
    // while the window is hidden or a frame stalls.
    void SkipSimulatedWall(int64_t ticks) { mWallSkipTicks += ticks; }
    // Local wall time in the same ticks: what the player's calendar and clock show.
    int64_t LocalTicks() const;

    // Where the real wall clock is read: microseconds since 1970-01-01 00:00 UTC
    // (empty: the system clock). For tests of the calendar day at a given instant.
    static void SetRealTimeSource(std::function<int64_t()> utcMicros);
    // The local zone's offset from UTC in seconds at a Unix time (east is positive).
    static int64_t LocalOffsetSeconds(int64_t unixSeconds);

    // Frame time since Reset, pauses included: for waits that must end while
    // the game is paused (input scripts, run limits).
    int64_t RunMicros() const { return mRunMicros; }
    // Takes effect from the next Advance; Reset ends a pause.
    void SetPaused(bool paused) { mPaused = paused; }
    bool IsPaused() const { return mPaused; }
    // Whether the current frame began paused (took no game time).
    bool FramePaused() const { return mFramePaused; }

    bool IsSimulated() const { return mSimulated; }
    // Starts again at time 0, frame 0; the wall clock is simulated or real.
    void Reset(bool simulated);
    // Begins the next frame, `deltaMicros` after the previous one.
    void Advance(int64_t deltaMicros);

    static int64_t ToMicros(float seconds);
    // The length of frame `frame` + 1 at a fixed `fps`: frame n ends at exactly
    // n / fps seconds in whole microseconds, so long runs never drift.
    static int64_t FixedStepMicros(int64_t frame, int fps) {
        return (frame + 1) * kMicrosPerSecond / fps - frame * kMicrosPerSecond / fps;
    }

private:
    int64_t mNowMicros = 0;
    int64_t mDeltaMicros = 0;
    int64_t mFrame = 0;
    int64_t mWallSkipTicks = 0;
    int64_t mRunMicros = 0;
    bool mPaused = false;
    bool mFramePaused = false;
    bool mSimulated = true;
};
