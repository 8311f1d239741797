// The figures of a fixed answer history: accuracy and average time per kind,
// over everything and over the last 7 days, the 30 days of the chart, the
// levels played and the longest streak; days taken from the recorded dates
// even when the clock was set back between answers.
#include <gtest/gtest.h>

#include "KindIds.h"
#include "content/QuestionKind.h"
#include "AnswerRecords.h"
#include "flow/HistoryStats.h"

namespace {
using answer_records::A;
using answer_records::kToday;
using R = EAnswerResult;

// In the order the answers were given; the clock went back by 20 days before
// the answers marked so, and one answer is dated after today.
const std::vector<AnswerRecord> kHistory = {
    A(40, K::Stat, R::Right, 2, 4),        A(40, K::Stat, R::Wrong, 4, 4),
    A(10, K::Path, R::Right, 3, 8),        A(10, K::Path, R::Right, 1, 17),
    A(10, K::Path, R::TimeOut, 10, 17),    A(3, K::Stat, R::Right, 1, 3),
    A(3, K::Sequence, R::Right, 5, 12),    A(3, K::WhoGetFood, R::Right, 2, 20),
    A(23, K::Stat, R::Wrong, 3, 0),  // the clock set back: dated 23 days ago, recorded after
    A(0, K::Sequence, R::Wrong, 6, 12),    A(0, K::Path, R::Right, 2, 40, true),
    A(-2, K::Stat, R::Right, 1, 9),        // dated after today
};

struct KindCase {
    KindId kind;
    int answers, right;
    double average;
    int recentAnswers, recentRight;
};
const std::vector<KindCase> kKinds = {
    {K::Stat, 5, 3, 11.0 / 5, 1, 1},
    {K::StatStartWithFood, 0, 0, 0, 0, 0},
    {K::Sequence, 2, 1, 5.5, 2, 1},
    {K::Path, 4, 3, 4, 1, 1},
    {K::WhoGetFood, 1, 1, 2, 1, 1},
};

struct DayCase {
    int daysAgo;
    int answers, right;
    bool mainRun;
    int32_t best;
};
const std::vector<DayCase> kDays = {
    {29, 0, 0, false, 0}, {23, 1, 0, true, 0}, {10, 3, 2, true, 17}, {3, 3, 3, true, 20},
    {1, 0, 0, false, 0},  {0, 2, 1, true, 12},  // the daily parade's 40 is not the main game's best
};
}  // namespace

TEST(HistoryStats, FiguresPerKind) {
    const HistoryStats s = HistoryStats::From(kHistory, kToday);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(std::string(c.kind.Stored()));
        const KindFigures& all = s.All[QuestionKinds::IndexOf(c.kind)];
        const KindFigures& recent = s.Recent[QuestionKinds::IndexOf(c.kind)];
        EXPECT_EQ(all.Answers, c.answers);
        EXPECT_EQ(all.Right, c.right);
        EXPECT_DOUBLE_EQ(all.Accuracy(), c.answers ? static_cast<double>(c.right) / c.answers : 0);
        EXPECT_DOUBLE_EQ(all.AverageSeconds(), c.average);
        EXPECT_EQ(recent.Answers, c.recentAnswers);
        EXPECT_EQ(recent.Right, c.recentRight);
    }
    EXPECT_EQ(s.LevelsPlayed, 12);
    EXPECT_EQ(s.LongestStreak, 3);  // in the order given: two, the time-out, three, the wrongs, two
}

TEST(HistoryStats, DaysComeFromTheRecordedDates) {
    const HistoryStats s = HistoryStats::From(kHistory, kToday);
    ASSERT_EQ(s.Days.size(), 30u);
    EXPECT_EQ(s.Days.front().Date, kToday.AddDays(-29));
    EXPECT_EQ(s.Days.back().Date, kToday);
    for (const DayCase& c : kDays) {
        SCOPED_TRACE(c.daysAgo);
        const DayFigures& d = s.Days[static_cast<size_t>(29 - c.daysAgo)];
        EXPECT_EQ(d.Answers, c.answers);
        EXPECT_EQ(d.Right, c.right);
        EXPECT_EQ(d.HasMainRun, c.mainRun);
        EXPECT_EQ(d.BestSorce, c.best);
    }
    int inChart = 0;
    for (const DayFigures& d : s.Days) inChart += d.Answers;
    EXPECT_EQ(inChart, 9);  // 40 days ago and after today fall outside the chart
}

TEST(HistoryStats, AnEmptyHistory) {
    const HistoryStats s = HistoryStats::From({}, kToday);
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.LongestStreak, 0);
    EXPECT_EQ(s.Days.size(), 30u);
    for (const auto& k : s.All) EXPECT_EQ(k.Accuracy(), 0);
}

TEST(HistoryStats, TheTableNamesEveryKindWithItsFigures) {
    const std::string table = HistoryStats::From(kHistory, kToday).Table();
    for (const char* line : {"Stat                     5      3     60.0%         100.0%        2.20 s  统计",
                             "StatStartWithFood        0      0         -              -             -  开始带食物",
                             "Path                     4      3     75.0%         100.0%        4.00 s  路线",
                             "levels played: 12", "longest streak of right answers: 3"})
        EXPECT_NE(table.find(line), std::string::npos) << line << "\nin\n" << table;
}
