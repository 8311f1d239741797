// The loss, milestone and final screens through their real templates and the
// real game manager: where each button leads, the revive offered once per
// fall-back, the loss screen's texts and level change, and the milestone text.
#include "MenuResultFixture.h"
#include "config/GameDefine.h"
#include "platform/ui/ColumnLayout.h"

using menu_result::MenuResultFixture;

namespace {
const std::vector<PassedLevelDescCfg> kBands = {{1, 3, "第1-2关：起步", true, false},
                                                {3, 6, "第3-5关：小试身手", true, true},
                                                {6, 9, "第6-8关：渐入佳境", true, true}};

struct ResultScreensTest : MenuResultFixture {
    // Plays `level` (with the run started at `start`) up to its question.
    void PlayLevel(int32_t level, int32_t start = 1) {
        gm->Data.StartLevel = start;
        gm->Data.CurLevel = level;
        gm->Data.CurSorce = gm->GetTotalSorce(level);
        gm->ChangeState(EGameState::Playing);
        PlayToQuestion();
    }
    void Lose() {
        gm->ChangeState(EGameState::MaybeLose);
        harness.StepFrame();
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
};
}  // namespace

namespace {
struct LossButton {
    const char* button;
    EGameState state;
    const char* top;
    int32_t curLevel;  // level 4 was lost in a run started at level 2
    int32_t revivedTimes;
};
struct LossButtonTest : ResultScreensTest, ::testing::WithParamInterface<LossButton> {};
}  // namespace

TEST_P(LossButtonTest, LeadsToItsState) {
    const LossButton& b = GetParam();
    std::vector<LevelCfgPtr> levels;
    for (int i = 1; i <= 6; ++i) levels.push_back(Level(i));
    Boot(levels, kBands);
    PlayLevel(4, 2);
    Lose();
    ASSERT_EQ(Top(), "ResultLosePanel");
    Tap(b.button);
    EXPECT_EQ(gm->GetState(), b.state);
    EXPECT_EQ(Top(), b.top);
    EXPECT_EQ(gm->Data.CurLevel, b.curLevel);
    EXPECT_EQ(Saved().RevivedTimes, b.revivedTimes);
    if (b.state != EGameState::Revive) {
        EXPECT_TRUE(log.Contains("Lose_Enter"));
        EXPECT_TRUE(log.Contains("Lose_Exit"));
        EXPECT_EQ(gm->Data.CurSorce, 1);  // the score of level 1, below the start level
    }
}

INSTANTIATE_TEST_SUITE_P(Result, LossButtonTest,
                         ::testing::Values(LossButton{"ReviveBtn", EGameState::Revive, "FightPanel", 4, 1},
                                           LossButton{"PlayNextBtn", EGameState::Playing, "FightPanel", 2, 0},
                                           LossButton{"BackMenuBtn", EGameState::Ready, "MenuPanel", 2, 0},
                                           LossButton{"VideoBtn", EGameState::Video, "StatVideoPanel", 2, 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ResultScreensTest, ReviveIsOfferedOncePerFallBack) {
    Boot(Levels(5), kBands);
    ASSERT_EQ(GameDefine::ReviveCount, 1.0f);
    PlayLevel(2);
    Lose();
    EXPECT_TRUE(Shown("ReviveBtn"));
    Tap("ReviveBtn");
    PlayToQuestion();
    Lose();
    EXPECT_FALSE(Shown("ReviveBtn"));
    EXPECT_TRUE(Shown("PlayNextBtn"));
    Tap("PlayNextBtn");  // the fall-back gives the revive back
    PlayToQuestion();
    Lose();
    EXPECT_TRUE(Shown("ReviveBtn"));
}

namespace {
struct LossReason {
    const char* name;
    ELoseReason reason;
    const char* text;
};
struct LossReasonTest : ResultScreensTest, ::testing::WithParamInterface<LossReason> {};
}  // namespace

TEST_P(LossReasonTest, SaysWhyTheLevelWasLost) {
    Boot(Levels(5), kBands);
    PlayLevel(2);
    gm->LoseReason = GetParam().reason;
    Lose();
    EXPECT_EQ(TextOf("ReasonText"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Result, LossReasonTest,
                         ::testing::Values(LossReason{"WrongAnswer", ELoseReason::WrongAnswer, "回答错误"},
                                           LossReason{"TimeUp", ELoseReason::TimeUp, "时间到"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreensTest, TheButtonsCloseUpWhenTheReviveButtonIsHidden) {
    Boot(Levels(5), kBands);
    // The shown buttons, top to bottom: evenly spaced and centred on their column.
    auto expectEvenColumn = [&](size_t shown) {
        Node* column = Find("Buttons");
        ASSERT_NE(column, nullptr);
        const float gap = column->GetComponent<ColumnLayout>()->spacing;
        std::vector<Node*> buttons;
        for (const auto& child : column->Children())
            if (child->ActiveSelf()) buttons.push_back(child.get());
        ASSERT_EQ(buttons.size(), shown);
        for (size_t i = 1; i < buttons.size(); ++i)
            EXPECT_FLOAT_EQ(buttons[i - 1]->localPosition.y - buttons[i]->localPosition.y,
                            (buttons[i - 1]->size.y + buttons[i]->size.y) / 2 + gap);
        EXPECT_FLOAT_EQ(buttons.front()->localPosition.y + buttons.front()->size.y / 2,
                        -(buttons.back()->localPosition.y - buttons.back()->size.y / 2));
    };
    PlayLevel(2);
    Lose();
    expectEvenColumn(4);
    Tap("ReviveBtn");
    PlayToQuestion();
    Lose();
    ASSERT_FALSE(Shown("ReviveBtn"));
    expectEvenColumn(3);
}

namespace {
struct LossText {
    int32_t lostLevel;
    const char* text;
};
struct LossTextTest : ResultScreensTest, ::testing::WithParamInterface<LossText> {};
}  // namespace

TEST_P(LossTextTest, NamesTheBandOfTheLostLevel) {
    Boot(Levels(12), kBands);
    PlayLevel(GetParam().lostLevel);
    Lose();
    EXPECT_EQ(TextOf("LoseText"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Result, LossTextTest,
                         ::testing::Values(LossText{1, "第1-2关：起步"}, LossText{5, "第3-5关：小试身手"},
                                           LossText{6, "第6-8关：渐入佳境"}, LossText{10, ""}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.lostLevel); });

TEST_F(ResultScreensTest, TheLevelChangeShowsTheLostLevelThenTheArrowThenTheStartLevel) {
    Boot(Levels(12), kBands);
    PlayLevel(7, 3);
    gm->ChangeState(EGameState::MaybeLose);
    EXPECT_FALSE(Shown("CurLevelText"));
    harness.StepFrame();
    EXPECT_EQ(TextOf("CurLevelText"), "Level 7");
    EXPECT_FALSE(Shown("Arrow"));
    harness.StepSeconds(0.45);
    EXPECT_FALSE(Shown("Arrow"));
    harness.StepSeconds(0.1);
    EXPECT_TRUE(Shown("Arrow"));
    EXPECT_FALSE(Shown("ToLevelText"));
    harness.StepSeconds(0.5);
    EXPECT_EQ(TextOf("ToLevelText"), "Level 3");  // where a play-again starts
}

TEST_F(ResultScreensTest, TheMilestoneScreenNamesTheBandPlaysItsSoundAndContinues) {
    Boot(Levels(8), kBands);
    PlayLevel(3);
    auto& audio = platform.Audio();
    audio.ClearHistory();
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(Top(), "PassedStartLevelPanel");
    EXPECT_EQ(TextOf("DescText"), "获得了直接从<color=#ffa500ff>第3-5关：小试身手</color>开始游戏的权力");
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.History()[0].clip, "Audio/NewStartLevel");
    harness.StepFrame();
    Tap("ContinueBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    EXPECT_TRUE(log.Contains("++++++++++++++++++++++++++CurLevel:4"));
}

namespace {
struct FinalButton {
    const char* button;
    EGameState state;
    const char* top;
};
struct FinalButtonTest : ResultScreensTest, ::testing::WithParamInterface<FinalButton> {};
}  // namespace

TEST_P(FinalButtonTest, AfterTheLastLevelLeadsToItsState) {
    Boot(Levels(4), kBands);
    PlayLevel(4, 3);
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(gm->GetState(), EGameState::GameOver);
    ASSERT_EQ(Top(), "ResultWinPanel");
    harness.StepFrame();
    Tap(GetParam().button);
    EXPECT_EQ(gm->GetState(), GetParam().state);
    EXPECT_EQ(Top(), GetParam().top);
    EXPECT_EQ(gm->Data.CurLevel, 3);  // the run fell back to its start level
    EXPECT_TRUE(log.Contains("GameOver_Exit"));
}

INSTANTIATE_TEST_SUITE_P(Result, FinalButtonTest,
                         ::testing::Values(FinalButton{"NextLevelBtn", EGameState::Playing, "FightPanel"},
                                           FinalButton{"BackMenuBtn", EGameState::Ready, "MenuPanel"}),
                         [](const auto& info) { return std::string(info.param.button); });

namespace {
struct FinalScore {
    const char* name;
    int32_t bestBefore;
    const char* best;
    bool newBest;
};
struct FinalScoreTest : ResultScreensTest, ::testing::WithParamInterface<FinalScore> {};
}  // namespace

TEST_P(FinalScoreTest, TheFinalScreenShowsTheRunsScoreAndTheBestWithAFanfare) {
    Boot(Levels(4), kBands);  // 2 points a level: a whole run makes 8
    gm->Data.MaxSorce = GetParam().bestBefore;
    PlayLevel(4, 3);
    platform.Audio().ClearHistory();
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(Top(), "ResultWinPanel");
    EXPECT_EQ(TextOf("SorceText"), "得分：8");
    EXPECT_EQ(TextOf("MaxSorceText"), GetParam().best);
    EXPECT_EQ(Shown("NewMaxSorce"), GetParam().newBest);
    ASSERT_FALSE(platform.Audio().History().empty());
    EXPECT_EQ(platform.Audio().History().back().clip, "Audio/Fanfare");
}

INSTANTIATE_TEST_SUITE_P(Result, FinalScoreTest,
                         ::testing::Values(FinalScore{"ANewBest", 5, "最高分：8", true},
                                           FinalScore{"EqualToTheBest", 8, "最高分：8", false},
                                           FinalScore{"BelowTheBest", 20, "最高分：20", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreensTest, TheFinalScreenOfALevelBeyondTheListOnlyLeadsBackToTheMenu) {
    Boot(Levels(2));
    gm->Data.CurLevel = 5;
    gm->ChangeState(EGameState::Playing);
    ASSERT_EQ(Top(), "ResultWinPanel");
    harness.StepFrame();
    Tap("NextLevelBtn");  // Playing is the current state already: nothing happens
    EXPECT_EQ(Top(), "ResultWinPanel");
    EXPECT_FALSE(engine->IsPlaying());
    Tap("BackMenuBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_EQ(Top(), "MenuPanel");
}
