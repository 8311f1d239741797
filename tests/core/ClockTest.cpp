// Game time in whole microseconds, the simulated wall clock of headless runs,
// and the player's local calendar day on the real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CivilDate.h"
#include "platform/core/Clock.h"
#include "platform/core/Ease.h"
#include "platform/core/Harness.h"
#include "platform/core/Tween.h"

namespace {
// The real clock at a chosen UTC instant in a chosen zone, for one test.
class RealClockAt {
public:
    RealClockAt(const char* zone, int64_t unixSeconds) {
        if (const char* tz = std::getenv("TZ")) mOldZone = tz;
        setenv("TZ", zone, 1);
        tzset();
        Clock::SetRealTimeSource([unixSeconds] { return unixSeconds * Clock::kMicrosPerSecond; });
        Clock::Main().Reset(false);
    }
    ~RealClockAt() {
        Clock::SetRealTimeSource(nullptr);
        Clock::Main().Reset(true);
        if (mOldZone) setenv("TZ", mOldZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> mOldZone;
};

int64_t UnixSeconds(CivilDate day, int hour, int minute, int second) {
    return day.DaysSinceEpoch() * 86'400 + hour * 3'600 + minute * 60 + second;
}
}  // namespace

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

TEST(Clock, TheSimulatedWallClockStartsOnTheFirstOfJanuary2026) {
    Harness h(60);
    EXPECT_EQ(CivilDate::Today(), (CivilDate{2026, 1, 1}));
    EXPECT_EQ(Clock::Main().LocalTicks(), Clock::Main().WallTicks());
    h.StepSeconds(86'399);
    EXPECT_EQ(CivilDate::Today(), (CivilDate{2026, 1, 1}));
    h.StepSeconds(1);
    EXPECT_EQ(CivilDate::Today(), (CivilDate{2026, 1, 2}));
}

TEST(Clock, TodayIsThePlayersLocalCalendarDay) {
    struct Case {
        const char* zone;  // POSIX rules, so no zone database is needed
        CivilDate utcDay;
        int hour, minute, second;  // UTC
        CivilDate localDay;
    };
    const CivilDate d23{2026, 12, 23}, d24{2026, 12, 24}, d25{2026, 12, 25};
    const Case cases[] = {
        // China (UTC+8): 08:00 local is midnight UTC, and the day has long turned.
        {"CST-8", d23, 23, 59, 59, d24},  // 07:59:59 local
        {"CST-8", d24, 0, 0, 0, d24},     // 08:00 local
        {"CST-8", d24, 15, 59, 59, d24},  // 23:59:59 local
        {"CST-8", d24, 16, 0, 0, d25},    // midnight local
        {"UTC0", d23, 23, 59, 59, d23},
        {"UTC0", d24, 0, 0, 0, d24},
        // New York in winter (UTC-5): until 05:00 UTC it is still the day before.
        {"EST5EDT,M3.2.0,M11.1.0", d24, 4, 59, 59, d23},
        {"EST5EDT,M3.2.0,M11.1.0", d24, 5, 0, 0, d24},
        // and in summer (UTC-4).
        {"EST5EDT,M3.2.0,M11.1.0", CivilDate{2026, 7, 1}, 3, 59, 59, CivilDate{2026, 6, 30}},
    };
    for (const auto& c : cases) {
        RealClockAt clock(c.zone, UnixSeconds(c.utcDay, c.hour, c.minute, c.second));
        EXPECT_EQ(CivilDate::Today(), c.localDay)
            << c.zone << " at " << c.utcDay.ToString() << " " << c.hour << ":" << c.minute << " UTC: "
            << CivilDate::Today().ToString();
    }
}

TEST(Clock, AChosenDayStillOverridesTheLocalOne) {
    RealClockAt clock("CST-8", UnixSeconds(CivilDate{2026, 12, 23}, 23, 0, 0));
    CivilDate::SetToday(CivilDate{2026, 1, 5});
    EXPECT_EQ(CivilDate::Today(), (CivilDate{2026, 1, 5}));
    CivilDate::SetToday(std::nullopt);
    EXPECT_EQ(CivilDate::Today(), (CivilDate{2026, 12, 24}));
}

TEST(Clock, SpacingsOnTheRealClockDoNotFollowTheZone) {
    RealClockAt clock("CST-8", UnixSeconds(CivilDate{2026, 12, 23}, 0, 0, 0));
    EXPECT_EQ(Clock::Main().WallTicks(),
              Clock::kUnixEpochTicks + UnixSeconds(CivilDate{2026, 12, 23}, 0, 0, 0) * Clock::kTicksPerSecond);
    EXPECT_EQ(Clock::Main().LocalTicks() - Clock::Main().WallTicks(), 8 * 3'600 * Clock::kTicksPerSecond);
}

namespace {
struct Host : Component {};

Routine MarkEachFrame(std::vector<int64_t>& at) {
    for (;;) {
        co_await NextFrame{};
        at.push_back(Clock::Main().NowMicros());
    }
}
}  // namespace

TEST(Clock, WhilePausedFramesGoOnAndGameTimeStandsStill) {
    Harness h(60);
    h.StepFrames(30);
    const int64_t wall = Clock::Main().WallTicks();
    Clock::Main().SetPaused(true);
    h.StepFrames(90);
    EXPECT_EQ(Clock::Main().NowMicros(), 500'000);
    EXPECT_EQ(Clock::Main().DeltaMicros(), 0);
    EXPECT_EQ(Clock::Main().Frame(), 120);
    // The paused frames all take the length of the frame the pause began at.
    const int64_t pausedMicros = Clock::Main().RunMicros() - 500'000;
    EXPECT_EQ(pausedMicros, 90 * Clock::FixedStepMicros(30, 60));
    // The simulated wall clock runs on, as a real one would.
    EXPECT_EQ(Clock::Main().WallTicks() - wall, pausedMicros * 10);
    Clock::Main().SetPaused(false);
    h.StepFrames(30);
    EXPECT_EQ(Clock::Main().NowMicros(), 1'000'000) << "the steps after a pause are those there would have been";
    Clock::Main().Reset(true);
    EXPECT_FALSE(Clock::Main().IsPaused());
}

TEST(Clock, APauseHoldsRoutinesAndTweensFromTheNextFrame) {
    Harness h(60);
    Node* node = h.Root().AddChild("host");
    auto* host = node->AddComponent<Host>();
    std::vector<int64_t> frames;
    bool waited = false;
    host->StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds{1.0f};
        done = true;
    }(waited));
    host->StartRoutine(MarkEachFrame(frames));
    float value = 0;
    Tween::Value(node, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    h.StepFrames(30);
    ASSERT_EQ(frames.size(), 30u);
    // Asked for during a frame (as a tap on a pause button is): that frame has taken its time already.
    bool pauseNow = true;
    h.GetScene().AddStage(FrameStage::Input, [&pauseNow] {
        if (pauseNow) Clock::Main().SetPaused(true);
        pauseNow = false;
    });
    h.StepFrame();
    EXPECT_EQ(frames.size(), 31u);
    const float atPause = value;
    EXPECT_NEAR(atPause, 31.0f / 60, 1e-3);
    h.StepFrames(200);
    EXPECT_EQ(frames.size(), 31u) << "not even a wait for the next frame ends";
    EXPECT_FALSE(waited);
    EXPECT_EQ(value, atPause);
    Clock::Main().SetPaused(false);
    h.StepFrames(28);
    EXPECT_EQ(frames.size(), 59u);
    EXPECT_FALSE(waited);
    h.StepFrame();
    EXPECT_TRUE(waited) << "the wait ends at one second of game time";
    EXPECT_FLOAT_EQ(value, 1.0f);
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
