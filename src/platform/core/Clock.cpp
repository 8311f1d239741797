// Clock state and the real wall clock.
#include "platform/core/Clock.h"

#include <chrono>  // for the real wall clock
#include <cmath>
#include <ctime>

#include "platform/core/CivilDate.h"

namespace {
// Moves game time on frame by frame and reads the wall clock, simulated or real. Advance adds a
// frame's length to game time or, when paused, to the wall clock's skip. WallTicks builds
// simulated time from a fixed epoch, game time and that skip; otherwise it reads the installed
// source or the system clock. LocalTicks adds the zone's offset to real time.
std::function<int64_t()>& RealTimeSource() {
    static std::function<int64_t()> source;
    return source;
}
// Rounds down where plain division rounds towards zero, so an instant before 1970 falls in the
// right second: -1 over 10 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }
}  // namespace

Clock& Clock::Main() {
    static Clock clock;
    return clock;
}

int64_t Clock::WallTicks() const {
    if (mSimulated) return kSimulatedEpochTicks + mNowMicros * 10 + mWallSkipTicks;
    if (const auto& source = RealTimeSource()) return kUnixEpochTicks + source() * 10;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

int64_t Clock::LocalTicks() const {
    const int64_t wall = WallTicks();
    if (mSimulated) return wall;  // the simulated epoch is already local
    return wall + LocalOffsetSeconds(FloorDiv(wall - kUnixEpochTicks, kTicksPerSecond)) * kTicksPerSecond;
}

void Clock::SetRealTimeSource(std::function<int64_t()> utcMicros) { RealTimeSource() = std::move(utcMicros); }

int64_t Clock::LocalOffsetSeconds(int64_t unixSeconds) {
    // The local calendar reading of that instant, counted back into seconds.
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A failed conversion counts as offset 0, so local time then equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    const int64_t days = CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}.DaysSinceEpoch();
    const int64_t localSeconds = days * 86'400 + local.tm_hour * 3'600 + local.tm_min * 60 + local.tm_sec;
    // A local reading of 01:00 on 1970-01-01 at Unix time 0 gives 3600, an hour east.
    return localSeconds - unixSeconds;
}

void Clock::Reset(bool simulated) {
    mNowMicros = 0;
    mDeltaMicros = 0;
    mFrame = 0;
    mWallSkipTicks = 0;
    mRunMicros = 0;
    mPaused = false;
    mFramePaused = false;
    mSimulated = simulated;
}

void Clock::Advance(int64_t deltaMicros) {
    // A negative length counts as zero, so time does not run back, though the frame number still
    // goes up.
    if (deltaMicros < 0) deltaMicros = 0;
    mRunMicros += deltaMicros;
    ++mFrame;
    // Taken once here, so a SetPaused call in mid-frame leaves the current frame's state alone.
    mFramePaused = mPaused;
    if (mPaused) {
        // The wall clock runs on while the game stands still.
        mDeltaMicros = 0;
        mWallSkipTicks += deltaMicros * 10;
        return;
    }
    mDeltaMicros = deltaMicros;
    mNowMicros += deltaMicros;
}

int64_t Clock::ToMicros(float seconds) {
    // Rounds, because a float often lies just under its decimal value: 0.7f gives 700000, where
    // truncation would give 699999.
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * kMicrosPerSecond));
}
