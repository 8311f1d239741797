// Replaying the recorded play: the same command objects in the recorded order,
// the first one frame after PlayVideo, the recorded spacing whatever the
// tunables are now, stopping, replaying again, and a backwards clock step.
#include <gtest/gtest.h>

#include "config/StatQuestionCfg.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "model/FinishPlayGameCommand.h"
#include "rules/EngineFixture.h"

using namespace rules_test;
using Command::ECmdHead;

class Replay : public EngineTest {
protected:
    RandomScope random{std::make_unique<SeededRandom>(5)};

    // A play of 5 animals and 2 food items, no help text, at the default tunables.
    void RecordPlay() {
        auto food = Question<WhoGetFoodQuestionCfg>();
        food->FoodTypeCount = 2;
        PlayLevel(Level([&](LevelCfg& l) { l.QuestionCfgList = {food}; }));
        recorded = engine->VideoCmdList();
        raised.clear();
    }
    std::vector<Command::GameCommandPtr> recorded;
};

TEST_F(Replay, RaisesTheRecordedCommandsInOrderWithTheRecordedSpacing) {
    RecordPlay();
    ASSERT_EQ(recorded.size(), 9u);
    GameDefine::AnimalRefreshInterval = 0.25f;  // the tuning screen changed both since
    GameDefine::AnimalMoveDuration = 1.5f;
    for (int offset : {10, 1, 1}) {  // frame lengths alternate by a microsecond: try several phases
        raised.clear();
        harness.StepFrames(offset);
        const int64_t start = Clock::Main().Frame();
        engine->PlayVideo();
        EXPECT_TRUE(raised.empty());
        ASSERT_TRUE(harness.StepUntil([&] { return !engine->VideoCorutine.IsRunning(); }, 2000));

        ASSERT_EQ(raised.size(), 9u);
        for (size_t i = 0; i < 9; ++i) EXPECT_EQ(raised[i].cmd, recorded[i]) << "the recorded object itself, in order";
        EXPECT_EQ(raised[0].cmd->Head, ECmdHead::StartPlay);
        EXPECT_EQ(raised[0].frame, start + 1);
        EXPECT_EQ(raised[1].frame, raised[0].frame + 1);  // one frame after StartPlay, as recorded
        EXPECT_EQ(raised[2].frame, raised[1].frame + 1);  // same-frame commands come one frame apart
        EXPECT_EQ(raised[3].frame, raised[2].frame + 1);
        for (size_t i = 4; i < 8; ++i) EXPECT_EQ(raised[i].frame - raised[i - 1].frame, 60) << "1 s as recorded";
        EXPECT_EQ(raised[8].cmd->Head, ECmdHead::FinishPlay);
        EXPECT_EQ(raised[8].frame - raised[7].frame, 300);  // 5 s walk as recorded
    }
    EXPECT_EQ(host.requests, 1) << "a replay requests no state";
    EXPECT_EQ(engine->VideoCmdList().size(), 9u);
}

TEST_F(Replay, KeepsThePlaysSpacingWhenTheWallClockJumpedDuringThePlay) {
    UseLevels({Level()});
    engine->Launch();
    // The window is hidden for 8 s (or a frame stalls) while the second animal walks:
    // the wall clock runs on, game time does not.
    ASSERT_TRUE(harness.StepUntil([&] { return OfHead(ECmdHead::CreateAnimal).size() == 2; }, 2000));
    Clock::Main().SkipSimulatedWall(80'000'000);
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 60 * 120));
    const std::vector<Raised> played = OfHead(ECmdHead::CreateAnimal);
    ASSERT_GE(played.size(), 3u);

    raised.clear();
    engine->PlayVideo();
    ASSERT_TRUE(harness.StepUntil([&] { return !engine->VideoCorutine.IsRunning(); }, 60 * 60));
    const std::vector<Raised> replayed = OfHead(ECmdHead::CreateAnimal);
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 1; i < replayed.size(); ++i)
        EXPECT_EQ(replayed[i].frame - replayed[i - 1].frame, played[i].frame - played[i - 1].frame)
            << "animal " << i << " keeps the play's spacing";
    EXPECT_EQ(raised.back().frame - replayed.back().frame, 300) << "the 5 s walk as played";
}

TEST_F(Replay, StoppingEndsItAndAStartAfterTheFinishReplaysEverything) {
    RecordPlay();
    engine->PlayVideo();
    ASSERT_TRUE(harness.StepUntil([&] { return raised.size() == 3; }, 2000));
    engine->StopVideo();
    harness.StepFrames(900);
    EXPECT_EQ(raised.size(), 3u);

    raised.clear();
    engine->PlayVideo();
    ASSERT_TRUE(harness.StepUntil([&] { return !engine->VideoCorutine.IsRunning(); }, 2000));
    ASSERT_EQ(raised.size(), 9u);
    raised.clear();
    engine->PlayVideo();
    harness.StepFrames(900);
    EXPECT_EQ(raised.size(), 9u);
    EXPECT_EQ(raised.front().cmd, recorded.front());
}

TEST_F(Replay, ASecondStartReplacesTheRunningReplay) {
    RecordPlay();
    engine->PlayVideo();
    harness.StepFrames(70);
    engine->PlayVideo();
    harness.StepFrames(900);
    size_t finishes = 0;
    for (const auto& r : raised) finishes += r.cmd->Head == ECmdHead::FinishPlay;
    EXPECT_EQ(finishes, 1u);
}

TEST_F(Replay, ALaunchStopsAReplayAndEmptiesTheRecording) {
    RecordPlay();
    engine->PlayVideo();
    harness.StepFrames(70);
    host.requests = 0;
    engine->Launch();
    EXPECT_TRUE(engine->VideoCmdList().empty());
    EXPECT_EQ(engine->VideoLevelIdx, 0);
    raised.clear();
    ASSERT_TRUE(harness.StepUntil([&] { return host.requests > 0; }, 2000));
    for (const auto& r : raised)
        EXPECT_EQ(std::find(recorded.begin(), recorded.end(), r.cmd), recorded.end()) << "an old command came back";
}

TEST_F(Replay, ABackwardsClockStepIsAOneFrameWait) {
    auto later = std::make_shared<Command::FinishPlayGameCommand>();
    auto earlier = std::make_shared<Command::FinishPlayGameCommand>();
    earlier->DateTime = later->DateTime - 50'000'000;  // 5 s before the first
    engine->AddVideoCmd(later);
    engine->AddVideoCmd(earlier);
    const int64_t start = Clock::Main().Frame();
    engine->PlayVideo();
    harness.StepFrames(5);
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].frame, start + 1);
    EXPECT_EQ(raised[1].frame, start + 2);
}

TEST_F(Replay, AnEmptyRecordingRaisesNothing) {
    engine->PlayVideo();
    harness.StepFrames(5);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(engine->VideoCorutine.IsRunning());
}
