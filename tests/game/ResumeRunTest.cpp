// The run in progress on the real main scene, over an in-memory store that
// outlives it (a new scene is the game started again after it was killed): the
// menu offers 继续 at the run's level and score, and 继续 plays that level with
// that score; a won level keeps the next one, a kill on the loss screen spends
// the revive it offers, and a lost run, a finished daily parade and a damaged
// entry leave none to take up.
#include "MainSceneFixture.h"

#include <string>

#include "flow/RunInProgress.h"
#include "platform/backend/KeyQueue.h"
#include "screens/MenuPanel.h"

namespace {
struct ResumeRunTest : MainSceneFixture {
    ResumeRunTest() { KeyQueue::Main().Clear(); }

    MenuPanel* Menu() { return dynamic_cast<MenuPanel*>(scene.ui->Top()); }
    // The menu's 继续 button's two lines, or empty when it is not offered.
    std::string Offer() {
        MenuPanel* menu = Menu();
        if (!menu || !Find("ResumeRunBtn")) return "";
        return menu->_ResumeRunText->text + " / " + menu->_ResumeRunSorceText->text;
    }
    bool StepUntilState(EGameState state) {
        return harness->StepUntil([&] { return Manager()->GetState() == state; }, 60 * 120);
    }
};
}  // namespace

TEST_F(ResumeRunTest, ANewPlayerIsOfferedNoRun) {
    Launch();
    EXPECT_EQ(Offer(), "");
    ASSERT_NE(Find("StartBtn"), nullptr);
}

TEST_F(ResumeRunTest, ResumingTakesUpTheStoredRunsLevelScoreRevivesAndStartLevel) {
    ASSERT_TRUE((RunInProgress{true, 9, 120, 1, 7}.Save()));
    Launch();
    EXPECT_EQ(Offer(), "继续 第9关 / 得分 120");
    Tap("ResumeRunBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    const auto& data = Manager()->Record();
    EXPECT_EQ(data.GetCurLevel(), 9);
    EXPECT_EQ(data.CurSorce, 120);
    EXPECT_EQ(data.RevivedTimes, 1);
    EXPECT_EQ(data.GetStartLevel(), 7);
    EXPECT_TRUE(log.Contains("++++CurLevel:9"));
    EXPECT_EQ(TextOf("LevelText"), "Level 9");
}

TEST_F(ResumeRunTest, AGameKilledAfterAWinGoesOnAtTheNextLevelWithTheScoreWon) {
    Launch();
    Tap("StartBtn");
    ASSERT_TRUE(StepUntilState(EGameState::QuestionAnswer));
    // What the answer screen asks for on a right answer.
    Manager()->ChangeState(EGameState::Win);
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    const int32_t sorce = Manager()->Record().CurSorce;
    ASSERT_GT(sorce, 0);
    harness->StepFrames(200);
    Launch();  // the old scene goes without another save, as a killed game's would
    EXPECT_EQ(Offer(), "继续 第2关 / 得分 " + std::to_string(sorce));
    Tap("ResumeRunBtn");
    EXPECT_EQ(Manager()->Record().GetCurLevel(), 2);
    EXPECT_EQ(Manager()->Record().CurSorce, sorce);
}

TEST_F(ResumeRunTest, TheMenuReachedFromThePauseCardOffersTheLevelLeft) {
    Launch();
    Tap("StartBtn");
    harness->StepFrames(100);
    KeyQueue::Main().Down(Key::Escape);
    harness->StepFrame();
    Tap("BackMenuBtn");
    ASSERT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(Offer(), "继续 第1关 / 得分 0");
    // 开始游戏 still starts a new run from the start level.
    Tap("StartBtn");
    EXPECT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Manager()->Record().GetCurLevel(), 1);
}

TEST_F(ResumeRunTest, ALostRunLeavesNoneToTakeUp) {
    Launch();
    Tap("StartBtn");
    ASSERT_TRUE(StepUntilState(EGameState::MaybeLose));
    harness->StepSeconds(1);  // the loss screen takes taps after its first moments
    Tap("BackMenuBtn");
    ASSERT_EQ(Top(), "MenuPanel");
    EXPECT_EQ(Offer(), "");
    Launch();
    EXPECT_EQ(Offer(), "");
    auto stored = RunInProgress::Stored();
    EXPECT_FALSE(stored.has_value());
}

TEST_F(ResumeRunTest, AGameKilledOnTheLossScreenHasSpentItsReviveAndThenItsRun) {
    Launch();
    Tap("StartBtn");
    ASSERT_TRUE(StepUntilState(EGameState::MaybeLose));
    ASSERT_NE(Find("ReviveBtn"), nullptr);
    Launch();  // killed with the revive offered: 继续 plays the level again as that revive
    EXPECT_EQ(Offer(), "继续 第1关 / 得分 0");
    Tap("ResumeRunBtn");
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    EXPECT_EQ(Manager()->Record().RevivedTimes, 1);
    EXPECT_TRUE(log.Contains("ResumeRun CurLevel:1 CurSorce:0 RevivedTimes:1"));
    // Lost again, the loss screen offers no revive, and a kill there leaves no run.
    ASSERT_TRUE(StepUntilState(EGameState::MaybeLose));
    EXPECT_EQ(Find("ReviveBtn"), nullptr);
    Launch();
    EXPECT_EQ(Offer(), "");
    EXPECT_FALSE(RunInProgress::Stored().has_value());
}

TEST_F(ResumeRunTest, ARevivePlayedFromTheLossScreenKeepsTheRunAsAKillThereWouldHave) {
    Launch();
    Tap("StartBtn");
    ASSERT_TRUE(StepUntilState(EGameState::MaybeLose));
    const auto onLossScreen = RunInProgress::Stored();
    harness->StepSeconds(1);  // the loss screen takes taps after its first moments
    Tap("ReviveBtn");
    ASSERT_EQ(Manager()->GetState(), EGameState::Revive);
    EXPECT_EQ(RunInProgress::Stored(), onLossScreen);
    ASSERT_TRUE(onLossScreen.has_value());
    EXPECT_EQ(onLossScreen->RevivedTimes, 1);
}

TEST_F(ResumeRunTest, ADailyParadeKeepsNoRunAndLeavesTheMainOneAsItWas) {
    ASSERT_TRUE((RunInProgress{true, 4, 50, 0, 1}.Save()));
    Launch();
    Tap("DailyBtn");
    ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    harness->StepFrames(200);
    Launch();
    EXPECT_EQ(Offer(), "继续 第4关 / 得分 50");
}

TEST_F(ResumeRunTest, ADamagedEntryIsNoRun) {
    KeyValueStore::Main().SetString(RunInProgress::kKey, R"({"Version": 1, "Running": true, "Level": "nine"})");
    Launch();
    EXPECT_EQ(Offer(), "");
    Tap("StartBtn");
    harness->StepFrames(10);
    // The new run is kept over the damaged text, which was set aside first.
    auto stored = RunInProgress::Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Level, 1);
    EXPECT_FALSE(KeyValueStore::Main().Keys("RunInProgress.bad.").empty());
}
