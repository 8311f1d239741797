// The loss, milestone and final screens through their real templates and the
// real game manager: where each button leads, the revive offered once per
// fall-back, the loss screen's texts and level change, and the milestone text.
#include "MenuResultFixture.h"
#include "config/GameDefine.h"
#include "answer/AnswerButtonView.h"
#include "answer/PathQuestionAnswerPanel.h"
#include "config/PathQuestionCfg.h"
#include "config/SequenceQuestionCfg.h"
#include "model/AnimalName.h"
#include "question/SequenceQuestion.h"
#include "question/StatQuestion.h"
#include "question/WhoGetFoodQuestion.h"
#include "config/WhoGetFoodQuestionCfg.h"
#include "screens/ResultLosePanel.h"

using menu_result::MenuResultFixture;

namespace {
// A band runs from its first number up to, but not including, its second: {3, 6} covers levels 3,
// 4 and 5. No band covers level 9 or above, which the loss text test relies on for level 10.
const std::vector<PassedLevelDescCfg> kBands = {{1, 3, "第1-2关：起步", true, false},
                                                {3, 6, "第3-5关：小试身手", true, true},
                                                {6, 9, "第6-8关：渐入佳境", true, true}};

// Tests boot their levels, put the run at a chosen level with PlayLevel, and then either lose
// through Lose or change the state themselves. PlayLevel must come first, because Lose only moves
// on from the level that is being played.
struct ResultScreensTest : MenuResultFixture {
    // Plays `level` (with the run started at `start`) up to its question.
    void PlayLevel(int32_t level, int32_t start = 1) {
        gm->Record().StartLevel = start;
        gm->Record().CurLevel = level;
        // Jumping to a level earns no points on the way, so the score is set together with the
        // level.
        gm->Record().CurSorce = gm->GetTotalSorce(level);
        gm->ChangeState(EGameState::Playing);
        PlayToQuestion();
    }
    // Loses the level and waits until the loss screen takes taps.
    void Lose() {
        // Forces the loss by state, without an answer or a run-out clock. A test that needs a
        // certain loss reason has to set it before this call.
        gm->ChangeState(EGameState::MaybeLose);
        harness.StepFrame();
        // Until this time is over the screen ignores taps, so a button tapped earlier would do
        // nothing.
        harness.StepSeconds(ResultLosePanel::kIgnoreInputSeconds);
    }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }
};
}  // namespace

namespace {
// What one button of the loss screen must lead to: the game state, the name of the panel on top,
// the level of the record and the saved number of revives.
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
    // Level 4 in a run from level 2: the level after a fall-back is then neither the lost level
    // nor the first level of the list.
    PlayLevel(4, 2);
    Lose();
    ASSERT_EQ(Top(), "ResultLosePanel");
    Tap(b.button);
    EXPECT_EQ(gm->GetState(), b.state);
    EXPECT_EQ(Top(), b.top);
    EXPECT_EQ(gm->Record().CurLevel, b.curLevel);
    EXPECT_EQ(Saved().RevivedTimes, b.revivedTimes);
    // A revive goes on with the lost level and causes no fall-back, so leaving the loss and
    // dropping the score are checked for the other three buttons only.
    if (b.state != EGameState::Revive) {
        EXPECT_TRUE(log.Contains("Lose_Enter"));
        EXPECT_TRUE(log.Contains("Lose_Exit"));
        EXPECT_EQ(gm->Record().CurSorce, 1);  // the score of level 1, below the start level
    }
}

// Only the revive keeps level 4 and spends a revive. The other three fall back to level 2, even
// the replay, which still shows the level that was lost.
INSTANTIATE_TEST_SUITE_P(Result, LossButtonTest,
                         ::testing::Values(LossButton{"ReviveBtn", EGameState::Revive, "FightPanel", 4, 1},
                                           LossButton{"PlayNextBtn", EGameState::Playing, "FightPanel", 2, 0},
                                           LossButton{"BackMenuBtn", EGameState::Ready, "MenuPanel", 2, 0},
                                           LossButton{"VideoBtn", EGameState::Video, "StatVideoPanel", 2, 0}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(ResultScreensTest, ReviveIsOfferedOncePerFallBack) {
    Boot(Levels(5), kBands);
    // The steps below hold for exactly one revive. If the setting changes, the test stops here
    // instead of failing further down for an unclear reason.
    ASSERT_EQ(GameDefine::ReviveCount, 1.0f);
    PlayLevel(2);
    Lose();
    EXPECT_TRUE(Shown("ReviveBtn"));
    Tap("ReviveBtn");
    PlayToQuestion();
    // The second loss in the same run: the one revive is spent, so its button must be gone while
    // play-again stays.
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
    // The forced loss brings no reason of its own, so it is set by hand before the screen opens.
    gm->LoseReason = GetParam().reason;
    Lose();
    EXPECT_EQ(TextOf("ReasonText"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Result, LossReasonTest,
                         ::testing::Values(LossReason{"WrongAnswer", ELoseReason::WrongAnswer, "回答错误"},
                                           LossReason{"TimeUp", ELoseReason::TimeUp, "时间到"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreensTest, TheButtonsKeepTheirPlacesWhetherTheReviveButtonIsShownOrNot) {
    Boot(Levels(5), kBands);
    // Collects the screen centres of the three buttons that are always there. A button that is not
    // found fails at once and is left out, so that no null node is used.
    auto places = [&] {
        std::vector<Vec2> out;
        for (const char* name : {"PlayNextBtn", "VideoBtn", "BackMenuBtn"}) {
            Node* node = Find(name);
            EXPECT_NE(node, nullptr) << name;
            if (node) out.push_back(PointerScript::ScreenCenter(*node));
        }
        return out;
    };
    PlayLevel(2);
    Lose();
    ASSERT_TRUE(Shown("ReviveBtn"));
    EXPECT_FALSE(Shown("ReviveUsed"));
    // Kept by value, since the screen is left and opened again before the second reading.
    const std::vector<Vec2> withRevive = places();
    Tap("ReviveBtn");
    PlayToQuestion();
    Lose();
    ASSERT_FALSE(Shown("ReviveBtn"));
    EXPECT_TRUE(Shown("ReviveUsed")) << "a line in the revive button's place";
    const std::vector<Vec2> without = places();
    // The sizes must agree before the loop reads both lists with one index.
    ASSERT_EQ(without.size(), withRevive.size());
    for (size_t i = 0; i < without.size(); ++i) {
        EXPECT_FLOAT_EQ(without[i].x, withRevive[i].x);
        EXPECT_FLOAT_EQ(without[i].y, withRevive[i].y);
    }
}

namespace {
struct LateTap {
    const char* name;
    QuestionCfgPtr (*question)();
};
// Checks that a player still aiming at an answer when time runs out cannot press something on the
// loss screen. The points are collected from the answer screen and tapped after the loss screen
// has taken its place.
struct LateTapTest : ResultScreensTest, ::testing::WithParamInterface<LateTap> {
    // The screen points of the answer screen's options, read while it is on top.
    std::vector<Vec2> OptionSpots() {
        std::vector<AnswerButtonView*> options;
        ui->Top()->GetNode()->GetComponentsInChildren(options, false);
        std::vector<Vec2> spots;
        for (AnswerButtonView* option : options) {
            const Node& node = *option->GetNode();
            const Vec2 c = PointerScript::ScreenCenter(node);
            // The middle and the four corners, a little inside.
            const Vec2 half{node.size.x * 0.45f * CanvasScale(), node.size.y * 0.45f * CanvasScale()};
            // Each option gives five points. With 0.45 of the size to each side, an option 200
            // wide at scale 1 is tapped 90 from its middle, 10 inside its edge. The canvas scale
            // turns node sizes into screen distances.
            for (Vec2 d : {Vec2{0, 0}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
                spots.push_back({c.x + d.x * half.x, c.y + d.y * half.y});
        }
        return spots;
    }
    float CanvasScale() { return canvasNode->GetComponent<Canvas>()->ScaleFactor(); }
    // Taps the points one by one with a frame after each, so that the tap that did something is
    // named in the failure. The revive count is checked too, as a spent revive would be the
    // costliest result of a stray tap.
    void ExpectNothingHappensOnTapsAt(const std::vector<Vec2>& spots, const char* when) {
        for (Vec2 spot : spots) {
            PointerScript::TapAt(spot);
            harness.StepFrame();
            ASSERT_EQ(gm->GetState(), EGameState::MaybeLose) << when << " at " << spot.x << "," << spot.y;
            ASSERT_EQ(Top(), "ResultLosePanel") << when;
        }
        EXPECT_EQ(gm->Record().RevivedTimes, 0) << "no revive spent";
    }
};
QuestionCfgPtr Counting() { return std::make_shared<StatQuestionCfg>(); }
QuestionCfgPtr FoodWinner() {
    auto cfg = std::make_shared<WhoGetFoodQuestionCfg>();
    cfg->FoodTypeCount = 2;
    return cfg;
}
QuestionCfgPtr Route() { return std::make_shared<PathQuestionCfg>(); }
}  // namespace

TEST_P(LateTapTest, ATapJustAfterTheCountdownOnAnOptionsSpotDoesNothing) {
    auto level = Level(3);
    level->AnimalTypeCount = 3;
    level->QuestionCfgList = {GetParam().question()};
    Boot({level, Level(3)}, kBands);
    PlayLevel(1);
    // Must be read before the time runs out, because the options are looked up on whatever screen
    // is on top.
    const std::vector<Vec2> spots = OptionSpots();
    ASSERT_FALSE(spots.empty());
    // Lets the countdown itself end the level instead of forcing the state, so the loss screen
    // comes up just as it would under a player's finger.
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::MaybeLose; }, 60 * 15));
    harness.StepSeconds(0.1);
    // A single tap first, so that the moment right after the change is tested before the frames of
    // the other taps go by.
    ExpectNothingHappensOnTapsAt({spots.front()}, "0.1 s late");
    ExpectNothingHappensOnTapsAt(spots, "while the screen comes in");
    // Once the screen takes taps, no button lies where an option was either.
    harness.StepSeconds(ResultLosePanel::kIgnoreInputSeconds);
    ExpectNothingHappensOnTapsAt(spots, "later");
    // The counter-check: without it the test would also pass if taps never reached the loss
    // screen.
    Tap("ReviveBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Revive) << "its own buttons work";
}

INSTANTIATE_TEST_SUITE_P(Result, LateTapTest,
                         ::testing::Values(LateTap{"Counting", &Counting}, LateTap{"FoodWinner", &FoodWinner},
                                           LateTap{"Route", &Route}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// One kind of question with a function that puts its right answer into words. The answer screen is
// passed along because the number of the right route card can be read only from that screen.
struct StatedAnswer {
    const char* name;
    QuestionCfgPtr (*question)();
    // The right answer in words, from the question (and the route screen's right card).
    std::string (*words)(const Model::Question::QuestionBase& question, EasyUIManager::BasePanel& answerScreen);
};
struct StatedAnswerTest : ResultScreensTest, ::testing::WithParamInterface<StatedAnswer> {};
QuestionCfgPtr Order() { return std::make_shared<SequenceQuestionCfg>(); }
std::string CountWords(const Model::Question::QuestionBase& q, EasyUIManager::BasePanel&) {
    return std::to_string(dynamic_cast<const Model::Question::StatQuestion&>(q).Cnt) + "只";
}
std::string FoodWinnerWords(const Model::Question::QuestionBase& q, EasyUIManager::BasePanel&) {
    return Model::Animal::AnimalName::ByType(dynamic_cast<const Model::Question::WhoGetFoodQuestion&>(q).RightAnswer());
}
std::string OrderWords(const Model::Question::QuestionBase& q, EasyUIManager::BasePanel&) {
    std::string words;
    for (const auto& animal : dynamic_cast<const Model::Question::SequenceQuestion&>(q).AnimaList)
        words += (words.empty() ? "" : "、") + Model::Animal::AnimalName::ByType(animal->Type);
    return words;
}
std::string RouteWords(const Model::Question::QuestionBase&, EasyUIManager::BasePanel& screen) {
    // The cast is to a reference, so any other panel throws std::bad_cast instead of giving null.
    auto& route = dynamic_cast<PathQuestionAnswerPanel&>(screen);
    const auto& list = route._PathQuestionOptionViewList;
    const auto it = std::find(list.begin(), list.end(), route.RightOptionView());
    // Cards are counted from 1: the right card at index 1 gives "第2张路线图". If no card is the right
    // one, the marker text makes the comparison fail readably.
    return it == list.end() ? "<no right card>" : "第" + std::to_string(it - list.begin() + 1) + "张路线图";
}
}  // namespace

TEST_P(StatedAnswerTest, TheLossScreenStatesTheRightAnswerInWords) {
    auto level = Level(4);
    level->AnimalTypeCount = 3;
    level->QuestionCfgList = {GetParam().question()};
    Boot({level, Level(3)}, kBands);
    PlayLevel(1);
    // Taken while the answer screen is still on top. After the countdown the top is the loss
    // screen, so the words must be worked out before the wait.
    EasyUIManager::BasePanel* answerScreen = ui->Top();
    const std::string words = GetParam().words(*engine->GameQuestion, *answerScreen);
    ASSERT_FALSE(words.empty());
    ASSERT_TRUE(harness.StepUntil([&] { return gm->GetState() == EGameState::MaybeLose; }, 60 * 15));
    EXPECT_EQ(TextOf("AnswerText"), "正确答案：" + words);
}

INSTANTIATE_TEST_SUITE_P(Result, StatedAnswerTest,
                         ::testing::Values(StatedAnswer{"Counting", &Counting, &CountWords},
                                           StatedAnswer{"FoodWinner", &FoodWinner, &FoodWinnerWords},
                                           StatedAnswer{"Order", &Order, &OrderWords},
                                           StatedAnswer{"Route", &Route, &RouteWords}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreensTest, TheScreenIgnoresTapsForItsFirstMomentsAndGrowsIn) {
    Boot(Levels(5), kBands);
    PlayLevel(2);
    // Changes the state directly, because Lose would wait until taps are accepted and so skip the
    // time this test is about.
    gm->ChangeState(EGameState::MaybeLose);
    harness.StepFrame();
    Node* card = Find("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_LT(card->LocalScale().x, 1.0f) << "it grows in";
    Tap("BackMenuBtn");
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose) << "too early";
    // One frame has passed already, so this ends a little less than 0.1 s before taps are
    // accepted.
    harness.StepSeconds(ResultLosePanel::kIgnoreInputSeconds - 0.1);
    Tap("BackMenuBtn");
    EXPECT_EQ(gm->GetState(), EGameState::MaybeLose) << "still too early";
    // The card has reached full size before the first tap counts, so buttons are not pressed while
    // they are still growing.
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1.0f);
    // With the first frame, the time since the screen opened is now just past the limit, and the
    // same tap works.
    harness.StepSeconds(0.1);
    Tap("BackMenuBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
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

// Levels 5 and 6 lie on both sides of a band's edge: the end number 6 belongs to the next band.
// Level 10 lies beyond every band and must give an empty text, not the last band's.
INSTANTIATE_TEST_SUITE_P(Result, LossTextTest,
                         ::testing::Values(LossText{1, "第1-2关：起步"}, LossText{5, "第3-5关：小试身手"},
                                           LossText{6, "第6-8关：渐入佳境"}, LossText{10, ""}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.lostLevel); });

TEST_F(ResultScreensTest, TheLevelChangeShowsTheLostLevelThenTheArrowThenTheStartLevel) {
    Boot(Levels(12), kBands);
    // Lost at 7 in a run from 3, so the two level texts differ and cannot be swapped unnoticed.
    PlayLevel(7, 3);
    gm->ChangeState(EGameState::MaybeLose);
    // Nothing is shown in the moment of the state change; the first text needs a frame.
    EXPECT_FALSE(Shown("CurLevelText"));
    harness.StepFrame();
    EXPECT_EQ(TextOf("CurLevelText"), "Level 7");
    EXPECT_FALSE(Shown("Arrow"));
    // The arrow is bracketed: still hidden 0.45 s after the first frame and shown at 0.55 s, so it
    // comes in at about half a second.
    harness.StepSeconds(0.45);
    EXPECT_FALSE(Shown("Arrow"));
    harness.StepSeconds(0.1);
    EXPECT_TRUE(Shown("Arrow"));
    EXPECT_FALSE(Shown("ToLevelText"));
    // By now about 1.05 s have passed since the first frame, enough for the third step to follow
    // the arrow.
    harness.StepSeconds(0.5);
    EXPECT_EQ(TextOf("ToLevelText"), "Level 3");  // where a play-again starts
}

TEST_F(ResultScreensTest, TheMilestoneScreenNamesTheBandPlaysItsSoundAndContinues) {
    Boot(Levels(8), kBands);
    // Level 3 is the first level of the second band, so winning it brings up the milestone screen
    // instead of going straight on.
    PlayLevel(3);
    auto& audio = platform.Audio();
    // Drops the sounds of the level just played, so that the count of one below covers the win
    // alone.
    audio.ClearHistory();
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(Top(), "PassedStartLevelPanel");
    // The band's name stands inside a colour tag, and the tag is part of the compared text.
    EXPECT_EQ(TextOf("DescText"), "获得了直接从<color=#ffa500ff>第3-5关：小试身手</color>开始游戏的权力");
    ASSERT_EQ(audio.History().size(), 1u);
    EXPECT_EQ(audio.History()[0].clip, "Audio/NewStartLevel");
    harness.StepFrame();
    Tap("ContinueBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Playing);
    EXPECT_EQ(Top(), "FightPanel");
    // The log shows that continuing moved on from level 3 to level 4, and did not play the won
    // level again.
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
    // The last of four levels in a run from 3. Having no next level, the win ends in GameOver,
    // though Win was the state asked for.
    PlayLevel(4, 3);
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(gm->GetState(), EGameState::GameOver);
    ASSERT_EQ(Top(), "ResultWinPanel");
    harness.StepFrame();
    Tap(GetParam().button);
    EXPECT_EQ(gm->GetState(), GetParam().state);
    EXPECT_EQ(Top(), GetParam().top);
    EXPECT_EQ(gm->Record().CurLevel, 3);  // the run fell back to its start level
    EXPECT_TRUE(log.Contains("GameOver_Exit"));
}

INSTANTIATE_TEST_SUITE_P(Result, FinalButtonTest,
                         ::testing::Values(FinalButton{"NextLevelBtn", EGameState::Playing, "FightPanel"},
                                           FinalButton{"BackMenuBtn", EGameState::Ready, "MenuPanel"}),
                         [](const auto& info) { return std::string(info.param.button); });

namespace {
// The best score before the run, with the text and the new-best mark expected after a run that
// makes 8 points.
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
    // Set before the level is played, since the final screen compares the run with this earlier
    // best.
    gm->Record().MaxSorce = GetParam().bestBefore;
    PlayLevel(4, 3);
    // With the history emptied here, the last sound checked below must come from the win.
    platform.Audio().ClearHistory();
    gm->ChangeState(EGameState::Win);
    ASSERT_EQ(Top(), "ResultWinPanel");
    EXPECT_EQ(TextOf("SorceText"), "得分：8");
    EXPECT_EQ(TextOf("MaxSorceText"), GetParam().best);
    EXPECT_EQ(Shown("NewMaxSorce"), GetParam().newBest);
    ASSERT_FALSE(platform.Audio().History().empty());
    EXPECT_EQ(platform.Audio().History().back().clip, "Audio/Fanfare");
}

// A best of 5 is raised to 8 and marked as new. A best of 8 is only equalled, so the mark stays
// hidden, and a best of 20 stays as it is.
INSTANTIATE_TEST_SUITE_P(Result, FinalScoreTest,
                         ::testing::Values(FinalScore{"ANewBest", 5, "最高分：8", true},
                                           FinalScore{"EqualToTheBest", 8, "最高分：8", false},
                                           FinalScore{"BelowTheBest", 20, "最高分：20", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultScreensTest, TheFinalScreenOfALevelBeyondTheListOnlyLeadsBackToTheMenu) {
    Boot(Levels(2));
    // Level 5 does not exist in a list of two. Entering Playing then shows the final screen while
    // the game state stays Playing.
    gm->Record().CurLevel = 5;
    gm->ChangeState(EGameState::Playing);
    ASSERT_EQ(Top(), "ResultWinPanel");
    harness.StepFrame();
    Tap("NextLevelBtn");  // Playing is the current state already: nothing happens
    EXPECT_EQ(Top(), "ResultWinPanel");
    // The state says Playing, but the engine has no level running, so the menu button is the one
    // that leads on from here.
    EXPECT_FALSE(engine->IsPlaying());
    Tap("BackMenuBtn");
    EXPECT_EQ(gm->GetState(), EGameState::Ready);
    EXPECT_EQ(Top(), "MenuPanel");
}
