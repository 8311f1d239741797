// The daily parade's one try a day, on the whole game: the first run of a day
// is its score from the start of its first level on (a quit or a killed game
// keeps what it had), later runs that day are practice (named so on the play
// and result screens) and change neither the day's score nor the history's
// daily flag; and every tap of 复制分享 is answered by a toast.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"

#include "flow/AnswerRecorder.h"
#include "flow/DailyBest.h"
#include "flow/GameDataJson.h"
#include "screens/DailyResultPanel.h"
#include "platform/core/CivilDate.h"
#include "platform/core/Clipboard.h"

namespace {
const CivilDate kDay{2026, 12, 23};

struct DailyPracticeTest : MainSceneFixture {
    Clipboard::Writer previousClipboard = Clipboard::Install([](const std::string&) { return true; });

    void SetUp() override {
        CivilDate::SetToday(kDay);
        Launch();
    }
    void TearDown() override {
        CivilDate::SetToday(std::nullopt);
        Clipboard::Install(std::move(previousClipboard));
    }
    void StartDaily() {
        Tap("DailyBtn");
        ASSERT_TRUE(Manager()->InDaily());
        ASSERT_EQ(Manager()->GetState(), EGameState::Playing);
    }
    // Plays the level on screen to its question and wins it.
    void WinLevel() {
        ASSERT_TRUE(harness->StepUntil([&] { return Manager()->GetState() == EGameState::QuestionAnswer; }, 60 * 60));
        Manager()->ChangeState(EGameState::Win);
    }
    // Lets every question left time out, to the result screen, and goes back to the menu.
    void LoseAndLeave() {
        ASSERT_TRUE(harness->StepUntil([&] { return Top() == "DailyResultPanel"; }, 60 * 120));
        Tap("BackMenuBtn");
        harness->StepFrame();
        ASSERT_EQ(Top(), "MenuPanel");
    }
    std::vector<bool> DailyFlags() {
        std::vector<bool> flags;
        for (const AnswerRecord& a : AnswerRecorder::Instance()->History().Answers()) flags.push_back(a.Daily);
        return flags;
    }
};
}  // namespace

TEST_F(DailyPracticeTest, TheFirstRunIsTheDaysScoreAndLaterRunsArePractice) {
    StartDaily();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 1/5");
    WinLevel();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 2/5");
    const int32_t first = Manager()->Record().CurSorce;
    ASSERT_GT(first, 0);
    LoseAndLeave();
    EXPECT_EQ(TextOf("DailyBestText"), "今日成绩 " + std::to_string(first));
    const DailyBest day{kDay, first, "✔✘✘✘✘"};
    EXPECT_EQ(DailyBest::Of(kDay), day);
    const size_t counted = DailyFlags().size();
    EXPECT_EQ(DailyFlags(), std::vector<bool>(counted, true));

    // A second run scores more, and is only practice.
    StartDaily();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 <color=#d86a00ff>练习</color> 1/5");
    WinLevel();
    WinLevel();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 <color=#d86a00ff>练习</color> 3/5");
    ASSERT_TRUE(harness->StepUntil([&] { return Top() == "DailyResultPanel"; }, 60 * 120));
    EXPECT_EQ(TextOf("BestText"), "练习不计分，今日成绩：" + std::to_string(first));
    EXPECT_NE(TextOf("ShareText").find("练习"), std::string::npos);
    Tap("BackMenuBtn");
    EXPECT_EQ(DailyBest::Of(kDay), day);
    const std::vector<bool> flags = DailyFlags();
    ASSERT_GT(flags.size(), counted);
    for (size_t i = counted; i < flags.size(); ++i) EXPECT_FALSE(flags[i]) << "practice answer " << i;
}

TEST_F(DailyPracticeTest, AQuitAfterTheFirstLevelStartedGivesNoSecondTry) {
    StartDaily();
    WinLevel();
    const int32_t sorce = Manager()->Record().CurSorce;
    // The game is killed in the second level and started again.
    harness->StepSeconds(2);
    Launch();
    EXPECT_EQ(TextOf("DailyBestText"), "今日成绩 " + std::to_string(sorce));
    EXPECT_EQ(DailyBest::Of(kDay), (DailyBest{kDay, sorce, "✔✘✘✘✘"}));
    StartDaily();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 <color=#d86a00ff>练习</color> 1/5");
}

TEST_F(DailyPracticeTest, AnotherDaysScoreLeavesTodaysRunCounting) {
    DailyBest::Keep({kDay.AddDays(-1), 99, "✔✔✔✔✔"});
    StartDaily();
    EXPECT_EQ(TextOf("LevelText"), "每日挑战 1/5");
    EXPECT_EQ(DailyBest::Of(kDay), (DailyBest{kDay, 0, "✘✘✘✘✘"}));
}

TEST_F(DailyPracticeTest, EveryTapOfCopyIsAnsweredWithCopied) {
    StartDaily();
    ASSERT_TRUE(harness->StepUntil([&] { return Top() == "DailyResultPanel"; }, 60 * 120));
    harness->StepSeconds(DailyResultPanel::kToastSeconds + 0.5);
    EXPECT_EQ(Find("CopiedToast"), nullptr) << "the toast of the copy on entry is gone";
    for (int tap = 0; tap < 3; ++tap) {
        Tap("CopyBtn");
        Node* toast = Find("CopiedToast");
        ASSERT_NE(toast, nullptr) << "tap " << tap;
        EXPECT_EQ(TextOf("CopiedText"), "已复制");
        EXPECT_LT(toast->LocalScale().x, 1.0f) << "it pops in again at each tap";
        harness->StepSeconds(0.3);  // taps faster than the toast goes
        EXPECT_NE(Find("CopiedToast"), nullptr);
    }
    harness->StepSeconds(DailyResultPanel::kToastSeconds);
    EXPECT_EQ(Find("CopiedToast"), nullptr);

    Clipboard::Install(nullptr);
    Tap("CopyBtn");
    ASSERT_NE(Find("CopiedToast"), nullptr);
    EXPECT_EQ(TextOf("CopiedText"), "无法复制");
}
