// The figures the progress screen and `--stats` show, computed from the answer
// history and today's date: per kind of question, the answers, right answers,
// accuracy and average answer time, over all answers and over the last 7 days;
// one entry per calendar day of the last 30 days (answers, right answers, best
// run score of the main game); the number of levels played; the longest
// streak of right answers. Days come from the recorded dates, whatever order
// the records are in, so a clock set back does not move a day boundary;
// answers dated after today count in the totals but in no day.
#pragma once

#include <string>
#include <vector>

#include "flow/AnswerRecord.h"

struct KindFigures {
    int Answers = 0;
    int Right = 0;
    double Seconds = 0;  // summed answer time

    // 0..1; 0 with no answers.
    double Accuracy() const { return Answers ? static_cast<double>(Right) / Answers : 0; }
    double AverageSeconds() const { return Answers ? Seconds / Answers : 0; }
};

struct DayFigures {
    CivilDate Date;
    int Answers = 0;
    int Right = 0;
    int32_t BestSorce = 0;
    bool HasMainRun = false;  // a main-game answer that day, so BestSorce means something

    double Accuracy() const { return Answers ? static_cast<double>(Right) / Answers : 0; }
};

struct HistoryStats {
    static constexpr int kRecentDays = 7;
    static constexpr int kChartDays = 30;

    // One entry per row of the kinds' table (QuestionKinds::All()), in its order.
    std::vector<KindFigures> All;
    std::vector<KindFigures> Recent;
    std::vector<DayFigures> Days;  // kChartDays entries, oldest first, ending today
    int LevelsPlayed = 0;
    int LongestStreak = 0;

    bool Empty() const { return LevelsPlayed == 0; }
    static HistoryStats From(const std::vector<AnswerRecord>& answers, CivilDate today);
    // The per-kind figures as a table of text, for the command line.
    std::string Table() const;
};
