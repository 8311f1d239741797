// Display frames of various pacing turned into fixed steps of game time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/FixedStepLoop.h"
#include "platform/core/Clock.h"

namespace {
struct Pacing {
    const char* name;
    std::vector<int64_t> frameMicros;  // repeated over the run
    std::vector<int> steps;            // steps expected per frame, repeated alike
};

// Runs `frames` display frames and returns the steps of each.
std::vector<int> RunFrames(FixedStepLoop& loop, const std::vector<int64_t>& pattern, int frames, int64_t& gameMicros) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        const int n = loop.Advance(pattern[i % pattern.size()]);
        for (int k = 0; k < n; ++k) gameMicros += loop.TakeStep();
        out.push_back(n);
    }
    return out;
}
}  // namespace

TEST(FixedStepLoop, DisplayPacings) {
    const std::vector<Pacing> cases = {
        {"60 Hz exact", {16'667, 16'666, 16'667}, {1}},
        {"60 Hz with jitter", {16'100, 17'233, 15'900, 17'434}, {1}},  // 1/60 s on average
        {"30 Hz", {33'333, 33'334, 33'333}, {2}},
        {"120 Hz", {8'333, 8'334}, {0, 1}},
    };
    for (const Pacing& c : cases) {
        FixedStepLoop loop(60);
        int64_t game = 0;
        const std::vector<int> got = RunFrames(loop, c.frameMicros, 240, game);
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], c.steps[i % c.steps.size()]) << c.name << ", frame " << i;
        // Game time is exactly the steps taken at 1/60 s, whatever the real time was.
        EXPECT_EQ(game, loop.Steps() * Clock::kMicrosPerSecond / 60) << c.name;
    }
}

TEST(FixedStepLoop, TenSecondsOfFramesAreExactlySixHundredSteps) {
    FixedStepLoop loop(60);
    int64_t game = 0;
    RunFrames(loop, {16'667, 16'666, 16'667}, 600, game);
    EXPECT_EQ(loop.Steps(), 600);
    EXPECT_EQ(game, 10 * Clock::kMicrosPerSecond);
}

TEST(FixedStepLoop, AStallRunsAFewStepsAndDropsTheRest) {
    FixedStepLoop loop(60, 4);
    EXPECT_EQ(loop.Advance(5'000'000), 4);
    for (int k = 0; k < 4; ++k) loop.TakeStep();
    // The next ordinary frame is an ordinary step again, not a catch-up burst.
    EXPECT_LE(loop.Advance(16'667), 2);
}

TEST(FixedStepLoop, AfterResumeTheFirstFrameCarriesNoTime) {
    FixedStepLoop loop(60);
    EXPECT_EQ(loop.Advance(16'667), 1);
    loop.TakeStep();
    loop.Resume();
    EXPECT_EQ(loop.Advance(30'000'000), 0);  // the page was hidden for half a minute
    EXPECT_EQ(loop.Advance(16'667), 1);
}

TEST(FixedStepLoop, TimeGoingBackwardsRunsNothing) {
    FixedStepLoop loop(60);
    EXPECT_EQ(loop.Advance(-50'000), 0);
    EXPECT_EQ(loop.Advance(16'667), 1);
}
