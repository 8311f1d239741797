// Clock state and the real wall clock.
#include "platform/core/Clock.h"

#include <chrono>  // for the real wall clock
#include <cmath>

Clock& Clock::Main() {
    static Clock clock;
    return clock;
}

int64_t Clock::WallTicks() const {
    if (mSimulated) return kSimulatedEpochTicks + mNowMicros * 10;
    // Unix epoch expressed in 100 ns ticks since 0001-01-01.
    constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

void Clock::Reset(bool simulated) {
    mNowMicros = 0;
    mDeltaMicros = 0;
    mFrame = 0;
    mSimulated = simulated;
}

void Clock::Advance(int64_t deltaMicros) {
    if (deltaMicros < 0) deltaMicros = 0;
    mDeltaMicros = deltaMicros;
    mNowMicros += deltaMicros;
    ++mFrame;
}

int64_t Clock::ToMicros(float seconds) {
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * kMicrosPerSecond));
}
