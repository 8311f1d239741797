// The progress screen in the real game, opened from the menu's chart button:
// the empty state when nothing is recorded, and a fixed history drawn as
// summary texts, two bars per kind and the 30-day lines.
#include "KindIds.h"
#include "content/QuestionKind.h"
#include "AnswerRecords.h"
#include "MainSceneFixture.h"
#include "flow/AnswerHistory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "scene/ProgressRowsLayout.h"

namespace {
using answer_records::A;
using answer_records::kToday;

// Drives the progress screen through the real menu: a test puts a serialized answer history in the
// store, Open launches the game and taps into the panel, and the helpers then read the drawn rows
// back by node name. The date is pinned for the length of each test, because records are dated
// relative to today and the chart's window ends on it. The layout test in between needs none of
// this and checks the row arithmetic alone.
struct ProgressPanelTest : MainSceneFixture {
    void SetUp() override { CivilDate::SetToday(kToday); }
    void TearDown() override { CivilDate::SetToday(std::nullopt); }
    void Open() {
        Launch();
        Tap("ProgressBtn");
        ASSERT_EQ(Top(), "ProgressPanel");
    }
    Node* Row(KindId kind) { return Find("Kind_" + std::string(kind.Stored())); }
    // Gives -1 for a hidden bar, so that "never answered" stays distinct from a visible bar of
    // width 0, which means answered but never right. The row must exist, since neither lookup is
    // checked for null.
    float BarWidth(KindId kind, const char* bar) {
        Node* node = Row(kind)->Find(bar);
        return node->ActiveSelf() ? node->size.x : -1;
    }
    std::string RowText(KindId kind, const char* name) { return Row(kind)->Find(name)->GetComponent<Text>()->text; }
};
}  // namespace

TEST_F(ProgressPanelTest, WithNoHistoryItSaysWhatToDo) {
    Open();
    EXPECT_NE(Find("EmptyTitle"), nullptr);
    EXPECT_EQ(TextOf("EmptyTitle"), "还没有答题记录");
    EXPECT_EQ(Find("Kind_Stat"), nullptr);
    Tap("CloseBtn");
    harness->StepFrame();
    EXPECT_EQ(Top(), "MenuPanel");
}

TEST(ProgressRowsLayout, AnyNumberOfKindsFitsAboveTheChartWithoutOverlap) {
    const ProgressRowsLayout five = ProgressRowsLayout::For(5);
    EXPECT_EQ(five.step, 150) << "the shipped kinds keep their full rows";
    EXPECT_EQ(five.scale, 1);
    for (size_t rows = 1; rows <= 12; ++rows) {
        SCOPED_TRACE(rows);
        const ProgressRowsLayout layout = ProgressRowsLayout::For(rows);
        const float half = 70 * layout.scale;  // a row is 140 tall at full size
        EXPECT_LE(layout.CentreY(0) + half, layout.top);
        EXPECT_GE(layout.CentreY(rows - 1) - half, layout.bottom) << "the last row stays above the chart";
        // Neighbouring centres are one step apart, so the step must cover two half rows: at full
        // size 150 against 140, which leaves a gap of 10.
        EXPECT_GE(layout.step, 2 * half) << "rows do not overlap";
        EXPECT_LE(layout.scale, 1);
    }
}

TEST_F(ProgressPanelTest, TheRowsEndAboveTheChartHeading) {
    const std::vector<AnswerRecord> history = {A(0, K::Stat, EAnswerResult::Right, 2, 4)};
    // Stored before Open, which launches the game, so the history is already there when the panel
    // is built. One record is enough to get rows instead of the empty state.
    KeyValueStore::Main().SetString(AnswerHistory::kKey, AnswerHistory::Serialize(history));
    Open();
    const ProgressRowsLayout layout = ProgressRowsLayout::For(QuestionKinds::All().size());
    Node* heading = Find("ChartHeading");
    ASSERT_NE(heading, nullptr);
    EXPECT_LE(heading->LocalPosition().y + heading->size.y / 2, layout.bottom);
    Node* last = Row(QuestionKinds::All().back().Id);
    ASSERT_NE(last, nullptr);
    // The row's height is multiplied by its scale because rows shrink when there are many kinds.
    // Heading and last row are both held to the same layout.bottom, from opposite sides, so they
    // cannot overlap.
    EXPECT_GE(last->LocalPosition().y - last->size.y / 2 * last->LocalScale().y, layout.bottom);
}

TEST_F(ProgressPanelTest, AFixedHistoryIsDrawnAsBarsTextsAndLines) {
    using R = EAnswerResult;
    const std::vector<AnswerRecord> history = {
        A(20, K::Stat, R::Right, 2, 4), A(20, K::Stat, R::Wrong, 4, 4),     A(20, K::Path, R::Right, 3, 10),
        A(2, K::Stat, R::Right, 1, 3),  A(2, K::Path, R::TimeOut, 10, 10), A(0, K::Sequence, R::Right, 3, 20),
    };
    KeyValueStore::Main().SetString(AnswerHistory::kKey, AnswerHistory::Serialize(history));
    Open();
    EXPECT_EQ(Find("EmptyTitle"), nullptr);
    EXPECT_EQ(TextOf("LevelsText"), "已玩 <color=#ffa500ff>6</color> 关");
    // In order the answers run right, wrong, right, right, timed out, right. The longest streak is
    // therefore 2, and it crosses both kinds and days.
    EXPECT_EQ(TextOf("StreakText"), "最长连对 <color=#ffa500ff>2</color> 题");

    // Sequence has one answer and it is right, so its bar is the 100% width that the other bars
    // are measured against.
    const float full = BarWidth(K::Sequence, "AllBar");
    ASSERT_GT(full, 100);
    struct BarCase {
        KindId kind;
        float all, recent;  // fractions of the full bar; -1 hidden
        const char* accuracy;
        const char* time;
    };
    // Stat has 2 of 3 right overall, but only the answer from 2 days ago counts as recent, hence
    // 1. Its time is (2 + 4 + 1) / 3 = 2.3 seconds, so wrong answers count too. Path averages (3 +
    // 10) / 2 = 6.5, timeout included.
    const BarCase bars[] = {
        {K::Stat, 2.0f / 3, 1, "67% / 100%", "平均 2.3 秒"},
        {K::StatStartWithFood, -1, -1, "— / —", "还没答过"},
        {K::Sequence, 1, 1, "100% / 100%", "平均 3.0 秒"},
        {K::Path, 0.5f, 0, "50% / 0%", "平均 6.5 秒"},
        {K::WhoGetFood, -1, -1, "— / —", "还没答过"},
    };
    for (const BarCase& b : bars) {
        SCOPED_TRACE(std::string(b.kind.Stored()));
        EXPECT_EQ(RowText(b.kind, "Name"), b.kind.Name());
        EXPECT_NEAR(BarWidth(b.kind, "AllBar"), b.all < 0 ? -1 : b.all * full, 0.5f);
        // The tolerance of half a unit still separates Path's empty bar (0) from a hidden one
        // (-1).
        EXPECT_NEAR(BarWidth(b.kind, "RecentBar"), b.recent < 0 ? -1 : b.recent * full, 0.5f);
        EXPECT_EQ(RowText(b.kind, "AccuracyText"), b.accuracy);
        EXPECT_EQ(RowText(b.kind, "TimeText"), b.time);
    }

    // Three days with answers: three points on each line, oldest leftmost; the
    // best score of the month (20) is the top of the chart.
    const auto& acc = Find("AccuracyLine")->GetComponent<Polyline>()->Points;
    const auto& best = Find("SorceLine")->GetComponent<Polyline>()->Points;
    ASSERT_EQ(acc.size(), 3u);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_LT(acc[0].x, acc[1].x);
    EXPECT_LT(acc[1].x, acc[2].x);
    const float height = Find("AccuracyLine")->size.y;
    // Heights are measured from the middle of the chart, so a share s lies at s * height - height
    // / 2. The days score 2 of 3, 1 of 2 and 1 of 1.
    EXPECT_NEAR(acc[0].y, (2.0f / 3) * height - height / 2, 0.5f);
    EXPECT_NEAR(acc[1].y, 0.5f * height - height / 2, 0.5f);
    EXPECT_NEAR(acc[2].y, height / 2, 0.5f);
    // The first day's best score is 10, half of the month's 20.
    EXPECT_NEAR(best[0].y, 0.5f * height - height / 2, 0.5f);
    EXPECT_NEAR(best[2].y, height / 2, 0.5f);
    EXPECT_EQ(TextOf("SorceMaxText"), "最高分（顶端 20）");
    // The window is 30 days with today included: 7 days of November and 23 of December.
    EXPECT_EQ(TextOf("FirstDayText"), "11月24日");
    EXPECT_EQ(TextOf("LastDayText"), "12月23日");
}

TEST_F(ProgressPanelTest, OneDayOfAnswersShowsEachLineAsADashAcrossASixthOfTheChart) {
    const std::vector<AnswerRecord> history = {A(0, K::Stat, EAnswerResult::Right, 2, 4),
                                               A(0, K::Stat, EAnswerResult::Wrong, 3, 4)};
    KeyValueStore::Main().SetString(AnswerHistory::kKey, AnswerHistory::Serialize(history));
    Open();
    for (const char* name : {"AccuracyLine", "SorceLine"}) {
        SCOPED_TRACE(name);
        Node* node = Find(name);
        ASSERT_NE(node, nullptr);
        const auto& dash = node->GetComponent<Polyline>()->Points;
        // One day gives one point, which has no length to draw, so the line is widened to two
        // points at the same height.
        ASSERT_EQ(dash.size(), 2u);
        const float width = node->size.x;
        EXPECT_NEAR(dash[1].x - dash[0].x, width / 6, 0.5f);
        EXPECT_EQ(dash[0].y, dash[1].y);
        EXPECT_GE(dash[0].x, -width / 2) << "inside the chart";
        EXPECT_LE(dash[1].x, width / 2) << "today is at the right edge, and the dash ends there";
    }
    EXPECT_NEAR(Find("AccuracyLine")->GetComponent<Polyline>()->Points[0].y, 0, 0.5f) << "one of two right: halfway";
}

