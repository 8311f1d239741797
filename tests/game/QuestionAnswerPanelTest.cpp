// The answer screen base through the counting screen on a real level play: the
// countdown and its time-out, the freeze on an answer, the right-answer timing,
// leaving the screen, and a screen without a mask.
#include <cmath>

#include "QuestionAnswerFixture.h"
#include "answer/StatQuestionAnswerPanel.h"
#include "effects/TransitionNumber.h"

namespace {
constexpr int64_t kSecond = 1'000'000;

struct QuestionAnswerPanelTest : QuestionAnswerFixture {
    StatQuestionAnswerPanel* panel = nullptr;
    int64_t shownAt = 0;

    void Show(int32_t levelScore = 2) {
        Boot({Level(levelScore), Level(2)});
        panel = PlayToQuestion<StatQuestionAnswerPanel>();
        ASSERT_NE(panel, nullptr);
        shownAt = Now();
    }
    std::string RightName() const { return QuestionAnswerPanel::OptionBtnName(std::to_string(panel->Question()->Cnt)); }
    std::string WrongName() const {
        for (auto* b : panel->_OptionBtns)
            if (b->GetNode()->name != RightName()) return b->GetNode()->name;
        return {};
    }
    CountDownLine& Line() const { return *panel->_CountDownLine; }
    std::string Digits() const { return Line()._CountDownText->text; }
    float BarWidth() const { return Line()._Pro->size.x; }
    bool MaskShown() const { return panel->_MaskImage->GetNode()->ActiveSelf(); }
    bool AnyMark() const {
        for (auto* b : panel->_OptionBtns)
            if (b->IsRightShown() || b->IsWrongShown()) return true;
        return false;
    }
};
}  // namespace

TEST_F(QuestionAnswerPanelTest, WithNoAnswerTheDigitsCountDownAndTimeOutAtFiveSeconds) {
    Show();
    const float fullWidth = BarWidth();
    const Vec3 fireFrom = Line()._Fire->Position();
    const Vec3 fireTo = Line()._FireTarget->Position();
    ASSERT_GT(fullWidth, 0);
    EXPECT_EQ(Line().ProOriginSize().x, fullWidth);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(Digits(), "5");
    for (int shown = 4; shown >= 0; --shown) {
        harness.StepFrames(59);
        EXPECT_EQ(Digits(), std::to_string(shown + 1));
        EXPECT_EQ(gm->GetState(), EGameState::QuestionAnswer);
        harness.StepFrame();
        // Time up shows in the frame of the time-out, in place of the 0.
        EXPECT_EQ(Digits(), shown == 0 ? std::string(CountDownLine::kTimeUpText) : std::to_string(shown))
            << "a whole second after the previous digit";
        if (shown == 3) {  // 2 s of 5: linear, so the bar is 3/5 full and the fire 2/5 along
            EXPECT_NEAR(BarWidth(), fullWidth * 0.6f, 0.01f);
            EXPECT_NEAR(Line()._Fire->Position().x, fireFrom.x + (fireTo.x - fireFrom.x) * 0.4f, 0.01f);
            // It keeps to the bar, wherever the screen's layout has put the bar.
            EXPECT_NEAR(Line()._Fire->Position().y, Line()._FireTarget->Position().y, 0.01f);
        }
    }
    EXPECT_EQ(Now() - shownAt, 5 * kSecond);
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose);
    EXPECT_EQ(BarWidth(), 0);
    EXPECT_NEAR(Line()._Fire->Position().x, fireTo.x, 0.01f);
    EXPECT_NEAR(Line()._Fire->Position().y, fireTo.y, 0.01f);
    EXPECT_EQ(Played("Audio/Wrong"), std::vector<int64_t>{shownAt + 5 * kSecond});
    // One tick as each of the last three seconds shows: 3, 2 and 1.
    EXPECT_EQ(Played("Audio/Tick"),
              (std::vector<int64_t>{shownAt + 2 * kSecond, shownAt + 3 * kSecond, shownAt + 4 * kSecond}));
    for (auto* b : panel->_OptionBtns) EXPECT_FALSE(b->IsWrongShown()) << "the timeout marks no button wrong";
    EXPECT_EQ(gm->LoseReason, ELoseReason::TimeUp);

    harness.StepSeconds(2);
    EXPECT_EQ(Digits(), CountDownLine::kTimeUpText);
    EXPECT_EQ(Entered("MaybeLose_Enter"), 1);
    // An option tapped once time is up is not judged (the loss screen over it is
    // put aside so that the tap reaches the option).
    ui->Top()->GetNode()->SetActive(false);
    Tap(RightName());
    EXPECT_FALSE(log.Contains("OnAnswerBtnClicked"));
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose);
}

namespace {
struct AnswerMomentTest : QuestionAnswerPanelTest, ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(AnswerMomentTest, AnAnswerFreezesTheCountdownAndTheTimeoutNeverFires) {
    Show();
    harness.StepFrames(GetParam() - 1);
    Tap(RightName());  // lands GetParam() frames after the screen showed
    ASSERT_TRUE(log.Contains("回答正确"));
    EXPECT_TRUE(MaskShown());
    const std::string digits = Digits();
    const float width = BarWidth();
    const Vec3 fire = Line()._Fire->Position();
    EXPECT_GT(width, 0);
    harness.StepFrames(60);  // the screen stays up for the right-answer sequence
    EXPECT_EQ(Digits(), digits);
    EXPECT_EQ(BarWidth(), width);
    EXPECT_EQ(Line()._Fire->Position(), fire);

    harness.StepSeconds(6);
    EXPECT_EQ(Entered("MaybeLose_Enter"), 0);
    EXPECT_TRUE(Played("Audio/Wrong").empty());
    EXPECT_EQ(gm->Record().CurLevel, 2);
}

// Right after the screen shows, midway, and in the last frame before time is up
// (input comes before the routines in a frame, so the answer beats the timeout).
INSTANTIATE_TEST_SUITE_P(QuestionAnswerPanel, AnswerMomentTest, ::testing::Values(1, 150, 300),
                         [](const auto& info) { return "Frame" + std::to_string(info.param); });

TEST_F(QuestionAnswerPanelTest, ARightAnswerOnAThirtyPointLevelRequestsWinFourAndAHalfSecondsAfterTheClick) {
    Show(30);
    harness.StepFrames(30);
    Tap(RightName());
    const int64_t clickedAt = Now();
    EXPECT_TRUE(Find(RightName())->GetComponent<AnswerButtonView>()->IsRightShown());
    EXPECT_EQ(Played("Audio/Right"), std::vector<int64_t>{clickedAt});

    harness.StepFrames(59);
    EXPECT_EQ(head->_SorceText->TargetNum(), 0);
    harness.StepFrame();  // a second after the click the score counts up by the level's 30
    EXPECT_EQ(head->_SorceText->TargetNum(), 30);
    EXPECT_TRUE(head->_SorceText->IsCounting());

    harness.StepFrames(209);
    EXPECT_FALSE(log.Contains("Win_Enter"));
    EXPECT_FALSE(head->_SorceText->IsCounting()) << "the count-up ends before the state changes";
    harness.StepFrame();
    EXPECT_EQ(Now() - clickedAt, 4 * kSecond + kSecond / 2);
    EXPECT_TRUE(log.Contains("Win_Enter"));
    EXPECT_EQ(gm->Record().CurSorce, 30);
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
}

TEST_F(QuestionAnswerPanelTest, ARightAnswerBurstsInItsFrameAndTheCountUpSaysATapSkipsIt) {
    Show(30);
    harness.StepFrames(30);
    ASSERT_FALSE(panel->_RightBurstGO->ActiveSelf());
    ASSERT_FALSE(panel->_SkipHintGO->ActiveSelf());
    Tap(RightName());
    EXPECT_TRUE(panel->_RightBurstGO->ActiveInHierarchy()) << "答对了 in the frame of the answer";
    EXPECT_EQ(Played("Audio/Right"), std::vector<int64_t>{Now()}) << "with its sound";
    EXPECT_FALSE(panel->_SkipHintGO->ActiveSelf()) << "no count-up yet";
    harness.StepFrames(60);
    ASSERT_TRUE(head->_SorceText->IsCounting());
    EXPECT_TRUE(panel->_SkipHintGO->ActiveInHierarchy()) << "点击跳过 while the score counts";
    Tap("MaskImage");
    EXPECT_FALSE(panel->_SkipHintGO->ActiveSelf()) << "gone with the count";
}

TEST_F(QuestionAnswerPanelTest, AtTheTimeOutTheRightOptionIsMarked) {
    Show();
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::MaybeLose; }, 60 * 6));
    for (auto* b : panel->_OptionBtns) {
        EXPECT_EQ(b->IsRightShown(), b->GetNode()->name == RightName()) << b->GetNode()->name;
        EXPECT_FALSE(b->IsWrongShown());
    }
}

namespace {
// A tap anywhere on the screen some frames after a right answer on a 30-point
// level: the right mark shows for 60 frames, the score counts for 180, then a
// 30-frame pause until Win (frame 270). Only a tap during the count changes it.
struct SkipCase {
    const char* name;
    int tapFrame;  // frames after the answer's frame
    int winFrame;
};
struct CountUpTapTest : QuestionAnswerPanelTest, ::testing::WithParamInterface<SkipCase> {};
}  // namespace

TEST_P(CountUpTapTest, ATapDuringTheCountUpEndsItAtOnceAndWinFollowsAfterThePause) {
    const SkipCase& c = GetParam();
    Show(30);
    harness.StepFrames(30);
    Tap(RightName());
    const int64_t clickedAt = Now();
    harness.StepFrames(c.tapFrame - 1);
    const bool counting = head->_SorceText->IsCounting();
    Tap("MaskImage");
    if (counting) {
        EXPECT_FALSE(head->_SorceText->IsCounting());
        EXPECT_EQ(head->_SorceText->CurNum(), 30);
        EXPECT_FALSE(platform.Audio().Voice(platform.Audio().History().back().voice).playing &&
                     platform.Audio().History().back().clip == "Audio/Sorce")
            << "the score sound stops with the count";
    }
    ASSERT_TRUE(harness.StepUntil([&] { return log.Contains("Win_Enter"); }, 600));
    EXPECT_EQ(std::llround(static_cast<double>(Now() - clickedAt) * 60 / kSecond), c.winFrame);
    EXPECT_EQ(gm->Record().CurSorce, 30);
    EXPECT_EQ(Entered("Win_Enter"), 1);
}

INSTANTIATE_TEST_SUITE_P(QuestionAnswerPanel, CountUpTapTest,
                         ::testing::Values(SkipCase{"WhileTheRightMarkShows", 30, 270},
                                           SkipCase{"MidCount", 120, 150},
                                           SkipCase{"InTheLastFrameOfTheCount", 239, 269},
                                           SkipCase{"InThePauseAfterTheCount", 250, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// What is running when the screen is left, and how long after the tap (or the
// screen's showing) its state request falls due.
struct Pending {
    const char* name;
    const char* tap;  // "right", "wrong" or "" for none
    int dueFrames;
    friend void PrintTo(const Pending& c, std::ostream* os) { *os << c.name; }
};
struct LeaveTest : QuestionAnswerPanelTest, ::testing::WithParamInterface<Pending> {};
}  // namespace

TEST_P(LeaveTest, LeavingTheScreenOneFrameBeforeARequestCancelsIt) {
    Show();
    const std::string tap = GetParam().tap;
    if (!tap.empty()) Tap(tap == "right" ? RightName() : WrongName());
    harness.StepFrames(GetParam().dueFrames - 1);  // counted from the tap's frame, or the showing
    const size_t wrongSounds = Played("Audio/Wrong").size();
    ui->PopUIPanel();  // OnExit now; the object goes at the end of the next frame
    harness.StepSeconds(12);
    EXPECT_EQ(gm->GetState(), EGameState::QuestionAnswer);
    EXPECT_EQ(Entered("MaybeLose_Enter"), 0);
    EXPECT_FALSE(log.Contains("Win_Enter"));
    EXPECT_EQ(Played("Audio/Wrong").size(), wrongSounds);
}

INSTANTIATE_TEST_SUITE_P(QuestionAnswerPanel, LeaveTest,
                         ::testing::Values(Pending{"Timeout", "", 300}, Pending{"RightSequence", "right", 102},
                                           Pending{"WrongSequence", "wrong", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionAnswerPanelTest, AScreenWithoutAMaskTakesOneAnswerAndWorksTheSame) {
    Resources::Register(Path("NoMaskStat"), [] {
        auto root = Resources::Build(Path("StatQuestionAnswerPanel"));
        auto* p = root->GetComponent<StatQuestionAnswerPanel>();
        p->_MaskImage->GetNode()->Detach();
        p->_MaskImage = nullptr;
        return root;
    });
    Boot({Level(2), Level(2)});
    StopPlay();
    auto question = std::make_shared<Model::Question::StatQuestion>(
        std::vector<Model::Animal::AnimalPtr>{std::make_shared<Model::Animal::Animal>()});
    panel = QuestionAnswerFixture::Show<StatQuestionAnswerPanel>(question, "NoMaskStat");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetNode()->Find("MaskImage"), nullptr);
    Tap(RightName());
    const int64_t clickedAt = Now();
    Tap(WrongName());  // nothing covers the options, but the answer is already given
    EXPECT_EQ(Entered("回答正确"), 1);
    EXPECT_FALSE(log.Contains("回答错误"));
    ASSERT_TRUE(harness.StepUntil([&] { return log.Contains("Win_Enter"); }, 600));
    EXPECT_EQ(Now() - clickedAt, kSecond + kSecond / 5 + kSecond / 2);  // a 2-point level
    Resources::Unregister(Path("NoMaskStat"));
}
