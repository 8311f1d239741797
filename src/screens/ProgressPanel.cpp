// Filling the progress screen from the figures of the answer history.
#include "screens/ProgressPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "flow/AnswerRecorder.h"
#include "flow/GameManager.h"
#include "flow/HistoryStats.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Text.h"

namespace {
// Turns the answer history into texts, bar widths and chart points. OnEnter gathers the figures up
// to today and Show writes them into the widgets, stopping early when there is no history. The
// chart takes two passes over the days, since the score line is scaled by the best score, which
// has to be known first.
std::string Percent(const KindFigures& f) {
    // Tells no answers apart from none right: no answers give a dash, 0 of 3 gives 0%, and 2 of 3
    // rounds to 67%.
    return f.Answers ? fmt::format("{0}%", static_cast<int>(std::lround(f.Accuracy() * 100))) : std::string("—");
}

void SetBar(Image* bar, float full, const KindFigures& f) {
    if (!bar) return;
    // The width is a share of the full bar: with full 200 and accuracy 0.75 it is 150.
    bar->GetNode()->size.x = full * static_cast<float>(f.Accuracy());
    bar->GetNode()->SetActive(f.Answers > 0);
}

// The day's points across the chart: x by day, y by value 0..1. A lone point
// (one day of answers) becomes a dash a sixth of the chart wide at its value,
// kept inside the chart, so that its level reads at a glance.
void SetLine(Polyline* line, Vec2 size, const std::vector<std::pair<int, double>>& values, int days) {
    if (!line) return;
    line->Points.clear();
    for (const auto& [day, v] : values) {
        // Spreads the days evenly around the centre: with 30 days and a width of 580, day 0 lies
        // at -290 and day 29 at 290. A single day sits in the middle, which also avoids dividing
        // by zero.
        const float x = (days > 1 ? static_cast<float>(day) / static_cast<float>(days - 1) : 0.5f) * size.x - size.x / 2;
        line->Points.push_back({x, static_cast<float>(std::clamp(v, 0.0, 1.0)) * size.y - size.y / 2});
    }
    if (line->Points.size() == 1) {
        const Vec2 p = line->Points[0];
        const float length = size.x / 6;
        // On a chart 600 wide the dash is 100 long. A lone point at x 300 would start it at 250,
        // so it is held at 200 and ends on the right edge.
        const float left = std::clamp(p.x - length / 2, -size.x / 2, size.x / 2 - length);
        line->Points = {{left, p.y}, {left + length, p.y}};
    }
    // The points were changed in place, so the line has to be told to rebuild its shape.
    line->SetVerticesDirty();
}
}  // namespace

void ProgressPanel::OnEnter(const std::any&) {
    AnswerRecorder* recorder = AnswerRecorder::Instance();
    static const std::vector<AnswerRecord> kNone;
    Show(HistoryStats::From(recorder ? recorder->History().Answers() : kNone, CivilDate::Today()));
}

void ProgressPanel::Show(const HistoryStats& stats) {
    if (_EmptyNode) _EmptyNode->SetActive(stats.Empty());
    if (_ContentNode) _ContentNode->SetActive(!stats.Empty());
    if (stats.Empty()) return;

    if (_LevelsText) _LevelsText->text = fmt::format("已玩 <color=#ffa500ff>{0}</color> 关", stats.LevelsPlayed);
    if (_StreakText) _StreakText->text = fmt::format("最长连对 <color=#ffa500ff>{0}</color> 题", stats.LongestStreak);
    // Limited by the shortest of the six lists, so that no index in the loop runs past a figure or
    // a widget.
    const size_t rows = std::min({stats.All.size(), stats.Recent.size(), _AllBars.size(), _RecentBars.size(),
                                  _AccuracyTexts.size(), _TimeTexts.size()});
    for (size_t k = 0; k < rows; ++k) {
        const KindFigures& all = stats.All[k];
        const KindFigures& recent = stats.Recent[k];
        SetBar(_AllBars[k], _BarWidth, all);
        SetBar(_RecentBars[k], _BarWidth, recent);
        if (_AccuracyTexts[k]) _AccuracyTexts[k]->text = Percent(all) + " / " + Percent(recent);
        if (_TimeTexts[k])
            _TimeTexts[k]->text = all.Answers ? fmt::format("平均 {0:.1f} 秒", all.AverageSeconds()) : "还没答过";
    }

    const int days = static_cast<int>(stats.Days.size());
    std::vector<std::pair<int, double>> accuracy, sorce;
    // The highest score among the days with a main run; it becomes the top of the score line and
    // the number in its caption.
    int32_t best = 0;
    for (const DayFigures& d : stats.Days)
        if (d.HasMainRun) best = std::max(best, d.BestSorce);
    for (int i = 0; i < days; ++i) {
        const DayFigures& d = stats.Days[static_cast<size_t>(i)];
        // A day without answers adds no point, but later days keep their own index, so the line
        // spans the gap at the right scale.
        if (d.Answers) accuracy.push_back({i, d.Accuracy()});
        // With a best of 200, a day of 150 is drawn at 0.75. A best of 0 puts the points at the
        // bottom instead of dividing by zero.
        if (d.HasMainRun) sorce.push_back({i, best > 0 ? static_cast<double>(d.BestSorce) / best : 0.0});
    }
    SetLine(_AccuracyLine, _ChartSize, accuracy, days);
    SetLine(_SorceLine, _ChartSize, sorce, days);
    if (_SorceMaxText) _SorceMaxText->text = fmt::format("最高分（顶端 {0}）", best);
    if (days > 0) {
        const CivilDate a = stats.Days.front().Date, b = stats.Days.back().Date;
        if (_FirstDayText) _FirstDayText->text = fmt::format("{0}月{1}日", a.month, a.day);
        if (_LastDayText) _LastDayText->text = fmt::format("{0}月{1}日", b.month, b.day);
    }
}

void ProgressPanel::OnCloseBtnClicked() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager()) gm->UIManager()->PopUIPanel();
}
