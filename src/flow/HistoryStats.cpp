// The figures of the answer history.
#include "flow/HistoryStats.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/QuestionKind.h"

// Adds up the answer history in one pass and prints the figures by question kind as a text table.
// From sizes All and Recent to the list of kinds and fills them by its index, and Table relies on
// that same order to name its rows. The streak follows the order in which the answers are given,
// so they have to come oldest first.
HistoryStats HistoryStats::From(const std::vector<AnswerRecord>& answers, CivilDate today) {
    HistoryStats s;
    const size_t kinds = QuestionKinds::All().size();
    s.All.assign(kinds, {});
    s.Recent.assign(kinds, {});
    const int64_t last = today.DaysSinceEpoch();
    // Both ends count: a chart of 7 days ending on day 100 starts on day 94.
    const int64_t first = last - kChartDays + 1;
    for (int64_t d = first; d <= last; ++d) s.Days.push_back({CivilDate::FromDays(d)});
    int streak = 0;
    for (const AnswerRecord& r : answers) {
        const bool right = r.Result == EAnswerResult::Right;
        const size_t k = QuestionKinds::IndexOf(r.Kind);
        ++s.LevelsPlayed;
        streak = right ? streak + 1 : 0;
        s.LongestStreak = std::max(s.LongestStreak, streak);
        auto add = [&](KindFigures& f) {
            ++f.Answers;
            f.Right += right;
            f.Seconds += r.Seconds;
        };
        const int64_t day = r.Date.DaysSinceEpoch();
        // An answer of a kind not in the list still counts for the levels played, the streak and
        // its day.
        if (k < kinds) {
            add(s.All[k]);
            // With a kRecentDays of 7 and today as day 100, this takes days 94 to 100; answers
            // dated after today are left out.
            if (day > last - kRecentDays && day <= last) add(s.Recent[k]);
        }
        if (day >= first && day <= last) {
            DayFigures& f = s.Days[static_cast<size_t>(day - first)];
            ++f.Answers;
            f.Right += right;
            if (!r.Daily) {
                // The day's first main run sets the score outright, so that the initial value is
                // not compared as if it were a score.
                f.BestSorce = f.HasMainRun ? std::max(f.BestSorce, r.Sorce) : r.Sorce;
                f.HasMainRun = true;
            }
        }
    }
    return s;
}

std::string HistoryStats::Table() const {
    std::string out = fmt::format("{:<18} {:>7} {:>6} {:>9} {:>14} {:>13}  {}\n", "kind", "answers", "right",
                                  "accuracy", "last 7 days", "average time", "name");
    const auto& kinds = QuestionKinds::All();
    // An object not made by From may hold fewer figures than there are kinds, so the rows stop at
    // the shortest list.
    for (size_t k = 0; k < kinds.size() && k < All.size() && k < Recent.size(); ++k) {
        const KindFigures& a = All[k];
        const KindFigures& r = Recent[k];
        auto percent = [](const KindFigures& f) {
            return f.Answers ? fmt::format("{:.1f}%", f.Accuracy() * 100) : std::string("-");
        };
        out += fmt::format("{:<18} {:>7} {:>6} {:>9} {:>14} {:>13}  {}\n", kinds[k].Id.Stored(), a.Answers, a.Right, percent(a),
                           percent(r), a.Answers ? fmt::format("{:.2f} s", a.AverageSeconds()) : std::string("-"),
                           kinds[k].Id.Name());
    }
    out += fmt::format("levels played: {0}\nlongest streak of right answers: {1}\n", LevelsPlayed, LongestStreak);
    return out;
}
