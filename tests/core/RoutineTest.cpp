// Routines on the fixed-step harness: first step at once, waits in frames and
// seconds, stopping from outside and from inside, and the end with the owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Harness.h"

namespace {
// An empty component is enough here, because the tests need a component only to start routines on
// and to own them.
struct Host : Component {};

struct RoutineTest : ::testing::Test {
    // One step is 1/60 s, so a wait of 1 s takes 60 frames. The field stands before host because
    // host's initializer already uses it.
    Harness harness{60};
    Host* host = harness.Root().AddChild("host")->AddComponent<Host>();
    std::vector<std::string> trace;

    int64_t Frame() const { return Clock::Main().Frame(); }
};

// The trace is held by reference across the wait, so the vector must outlive the routine. The
// seconds are copied into the coroutine.
Routine WaitThenMark(std::vector<std::string>& trace, float seconds) {
    trace.push_back("begin@" + std::to_string(Clock::Main().Frame()));
    co_await WaitSeconds{seconds};
    trace.push_back("end@" + std::to_string(Clock::Main().Frame()));
}
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceInsideStart) {
    host->StartRoutine(WaitThenMark(trace, 1.0f));
    ASSERT_EQ(trace, std::vector<std::string>{"begin@0"});
}

TEST_F(RoutineTest, WaitsResumeAtTheFirstFrameTheTimeHasPassed) {
    struct Case {
        float seconds;
        int64_t frame;  // started at frame 0 at 60 frames a second
    };
    // The frame is the seconds times 60, rounded up, and at least 1. 2.5 s gives 150, 0.01 s is
    // shorter than one frame of 0.0167 s and gives 1, and zero or negative waits still give up one
    // frame.
    for (Case c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{0.01f, 1}, Case{0.0f, 1}, Case{-2.0f, 1}, Case{2.5f, 150}}) {
        // The marks read the one main clock, and each case expects to start at frame 0 although
        // the case before stepped 200 frames. This relies on a new Harness starting that clock
        // again.
        Harness h(60);
        auto* owner = h.Root().AddChild("o")->AddComponent<Host>();
        std::vector<std::string> t;
        owner->StartRoutine(WaitThenMark(t, c.seconds));
        h.StepFrames(200);
        // This must be an ASSERT, since the next check reads t[1].
        ASSERT_EQ(t.size(), 2u) << c.seconds;
        EXPECT_EQ(t[1], "end@" + std::to_string(c.frame)) << "wait of " << c.seconds << " s";
    }
}

TEST_F(RoutineTest, LongPlaysDoNotDrift) {
    harness.StepFrames(36000);  // ten minutes
    // 36000 / 60 is exactly 600 s. One frame is 16666.67 microseconds, so adding up frames cut to
    // 16666 would end 24 ms short.
    EXPECT_EQ(Clock::Main().NowMicros(), 600'000'000);
    host->StartRoutine(WaitThenMark(trace, 1.0f));
    harness.StepFrames(60);
    EXPECT_EQ(trace.back(), "end@36060");
}

TEST_F(RoutineTest, NextFrameTakesExactlyOneFrame) {
    // The trace is a parameter rather than a capture, so the coroutine keeps the reference itself
    // and does not reach into the lambda object.
    auto r = [](std::vector<std::string>& t) -> Routine {
        for (int i = 0; i < 3; ++i) {
            t.push_back(std::to_string(Clock::Main().Frame()));
            co_await NextFrame{};
        }
    };
    harness.StepFrames(5);
    host->StartRoutine(r(trace));
    harness.StepFrames(5);
    // The first step runs inside StartRoutine on frame 5. The third wait ends on frame 8, where
    // the loop is over and nothing more is written.
    EXPECT_EQ(trace, (std::vector<std::string>{"5", "6", "7"}));
}

TEST_F(RoutineTest, StoppingMidWaitMeansItNeverResumes) {
    RoutineHandle h = host->StartRoutine(WaitThenMark(trace, 1.0f));
    // Frame 30 is half way through the 60 frames of the wait.
    harness.StepFrames(30);
    EXPECT_TRUE(h.IsRunning());
    host->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    harness.StepFrames(100);
    EXPECT_EQ(trace.size(), 1u);
    // A stopped routine also leaves the scene's list, so it does not pile up there.
    EXPECT_EQ(harness.GetScene().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopAllEndsOnlyThatComponentsRoutines) {
    auto* other = harness.Root().AddChild("other")->AddComponent<Host>();
    host->StartRoutine(WaitThenMark(trace, 1.0f));
    host->StartRoutine(WaitThenMark(trace, 1.0f));
    other->StartRoutine(WaitThenMark(trace, 1.0f));
    host->StopAllRoutines();
    harness.StepFrames(61);
    // All three would have ended on frame 60. One mark means that the two on host were stopped and
    // the one on other was left alone.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end@60"), 1);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndItsStepFinishes) {
    // The lambda refers to this handle, which is still empty when the routine starts and is filled
    // from StartRoutine's return value.
    RoutineHandle self;
    auto r = [&]() -> Routine {
        // This wait is needed before self is used: the first step runs inside StartRoutine, before
        // the handle has been assigned.
        co_await NextFrame{};
        trace.push_back("stopping");
        // Stop does not cut the running step short. The body goes on to its next co_await and is
        // not resumed from there.
        self.Stop();
        trace.push_back("rest of the step");
        co_await NextFrame{};
        trace.push_back("never");
    };
    self = host->StartRoutine(r());
    harness.StepFrames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"stopping", "rest of the step"}));
}

TEST_F(RoutineTest, ARoutineMayStartAnotherWhoseFirstStepRunsAtOnce) {
    auto child = [&]() -> Routine {
        trace.push_back("child@" + std::to_string(Clock::Main().Frame()));
        co_await NextFrame{};
        trace.push_back("child again@" + std::to_string(Clock::Main().Frame()));
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame{};
        // The child's first step runs inside this call, which is why its mark comes before the
        // parent's on the same frame.
        RoutineHandle h = host->StartRoutine(child());
        trace.push_back("parent@" + std::to_string(Clock::Main().Frame()));
        // Waiting on a handle lasts until that routine has ended. The child ends on frame 2 and
        // the parent goes on a frame later, on 3.
        co_await h;
        trace.push_back("parent after child@" + std::to_string(Clock::Main().Frame()));
    };
    host->StartRoutine(parent());
    harness.StepFrames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"child@1", "parent@1", "child again@2", "parent after child@3"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    RoutineHandle h = host->StartRoutine(WaitThenMark(trace, 0.5f));
    harness.GetScene().DestroyImmediate(host->GetNode());
    EXPECT_FALSE(h.IsRunning());
    // The wait would have ended on frame 30, so 60 frames would show a routine that outlived its
    // owner.
    harness.StepFrames(60);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnNodeEndsCleanly) {
    Node* node = host->GetNode();
    auto r = [](Scene& scene, Node* n, std::vector<std::string>& t) -> Routine {
        co_await NextFrame{};
        scene.DestroyImmediate(n);
        // The owner is already gone here, yet the step goes on, so the coroutine's own state has
        // to outlast the owner until the step ends.
        t.push_back("after destroy");
        co_await NextFrame{};
        t.push_back("never");
    };
    host->StartRoutine(r(harness.GetScene(), node, trace));
    harness.StepFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"after destroy"});
    EXPECT_EQ(harness.Root().Find("host"), nullptr);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    // The condition holds from the start. The routine begins on frame 1 and still marks 2, because
    // the wait does not test it at once.
    bool open = true;
    auto r = [&]() -> Routine {
        co_await WaitUntil{[&] { return open; }};
        trace.push_back(std::to_string(Clock::Main().Frame()));
    };
    harness.StepFrame();
    host->StartRoutine(r());
    harness.StepFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"2"});
}

TEST(RoutineHandleTest, AnEmptyHandleIsNotRunningAndStopIsHarmless) {
    RoutineHandle h;
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
}
