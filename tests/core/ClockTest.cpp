// Game time in whole microseconds and the simulated wall clock of headless runs.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Harness.h"

TEST(Clock, FramesAtSixtyAddUpToWholeSeconds) {
    Harness h(60);
    h.StepFrames(60);
    EXPECT_EQ(Clock::Main().NowMicros(), 1'000'000);
    EXPECT_EQ(Clock::Main().Frame(), 60);
    h.StepSeconds(2.5);
    EXPECT_EQ(Clock::Main().Frame(), 210);
}

TEST(Clock, WallClockIsSimulatedInHeadlessRuns) {
    Harness h(50);
    const int64_t start = Clock::Main().WallTicks();
    EXPECT_EQ(start, Clock::kSimulatedEpochTicks);
    h.StepFrames(25);
    EXPECT_EQ(Clock::Main().WallTicks() - start, 5'000'000);  // 0.5 s in 100 ns ticks
}

TEST(Clock, RealWallClockMovesForward) {
    Clock c;
    c.Reset(false);
    EXPECT_FALSE(c.IsSimulated());
    EXPECT_GT(c.WallTicks(), Clock::kSimulatedEpochTicks);
}

TEST(Clock, SecondsRoundToTheNearestMicrosecond) {
    EXPECT_EQ(Clock::ToMicros(1.0f), 1'000'000);
    EXPECT_EQ(Clock::ToMicros(0.3f), 300'000);
    EXPECT_EQ(Clock::ToMicros(-0.5f), -500'000);
}
