// Layout of the chart: a fixed-height plot, 28 px a level, the scale in whole
// counts from 0 to at least 12.
#include "app/LoadCurveChart.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

#include "content/QuestionKind.h"

namespace {
// Builds the whole chart as one SVG string. Svg first fixes the vertical scale and the two
// mappings from level index and count to pixels, then appends the shapes in order. SVG paints
// later elements over earlier ones, so that order decides what stays visible: grid, bars, walking
// line, bounds, legend. Escape and KindColour serve it for text and bar colours. The constants are
// pixels: margins around a plot whose height is fixed and whose width grows with the number of
// levels.
constexpr double kLeft = 64, kTop = 56, kPlotHeight = 300, kColumn = 28, kRight = 200, kBottom = 70;
constexpr const char* kKindColours[] = {"#4e79a7", "#76b7b2", "#f28e2b", "#e15759", "#59a14f", "#b07aa1"};
constexpr const char* kWalkingColour = "#333333";

// Replaces the characters that would end a text node or a double-quoted attribute. Each input
// character is handled once, so the ampersands it writes are not escaped again.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Kinds past the end of the colour table share its last colour: with six colours, index 7 is
// clamped to 5. Bars and legend both ask here, so they agree.
const char* KindColour(KindId kind) {
    const size_t index = QuestionKinds::IndexOf(kind);
    return kKindColours[std::min(index, std::size(kKindColours) - 1)];
}
}  // namespace

std::string LoadCurveChart::Svg(const std::vector<CurveLevel>& levels, const std::vector<ContentError>& warnings) {
    int32_t top = 12;
    for (const auto& l : levels) top = std::max({top, l.Load.Items, l.Load.Walking});
    // Rounds an odd top up, so that the grid's steps of 2 end exactly on the upper edge: 13
    // becomes 14.
    top += top % 2;
    // An empty list still gets one column of width: 64 + 28 + 200 = 292 px. Ten levels give 544.
    const double width = kLeft + kColumn * static_cast<double>(std::max<size_t>(levels.size(), 1)) + kRight;
    const double height = kTop + kPlotHeight + kBottom;
    const double bottom = kTop + kPlotHeight;
    // SVG's y grows downwards, so counts are subtracted from the bottom edge at 356. With top 12,
    // a count of 6 lies at 356 - 150 = 206. Since top is at least 12, the division is never by
    // zero.
    auto y = [&](double v) { return bottom - v / top * kPlotHeight; };
    // The middle of a level's column: index 0 gives 64 + 14 = 78. It goes by position in the list,
    // not by level number.
    auto x = [&](size_t i) { return kLeft + kColumn * (static_cast<double>(i) + 0.5); };
    const double plotRight = kLeft + kColumn * static_cast<double>(levels.size());

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.0f}\" height=\"{1:.0f}\" viewBox=\"0 0 {0:.0f} {1:.0f}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        "<text x=\"{2}\" y=\"28\" font-size=\"17\" font-weight=\"bold\">Memory load per level</text>\n",
        width, height, kLeft);
    // The scale.
    for (int32_t v = 0; v <= top; v += 2)
        svg += fmt::format(
            "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"#e4e4e4\"/>"
            "<text x=\"{3}\" y=\"{4:.1f}\" text-anchor=\"end\">{5}</text>\n",
            kLeft, y(v), plotRight, kLeft - 8, y(v) + 4, v);
    svg += fmt::format("<text x=\"18\" y=\"{:.1f}\" transform=\"rotate(-90 18 {:.1f})\" text-anchor=\"middle\">"
                       "items to hold / animals walking</text>\n",
                       kTop + kPlotHeight / 2, kTop + kPlotHeight / 2);

    // A set, so a level with several warnings gets one mark. A warning whose level is not in the
    // list draws nothing.
    std::set<int> warned;
    for (const auto& w : warnings) warned.insert(w.Level);
    for (size_t i = 0; i < levels.size(); ++i) {
        const CurveLevel& l = levels[i];
        std::string detail;
        // Joins the questions as "name items" pairs with commas between them, for the bar's
        // tooltip.
        for (const auto& q : l.Load.Questions) detail += fmt::format("{}{} {}", detail.empty() ? "" : ", ", q.Name, q.Items);
        // The bar fills 70% of its column, 19.6 of 28 px, centred on x(i). SVG places a rectangle
        // by its top left corner, so the height is the distance from there down to the bottom
        // edge. OneAnswer is a fraction: 0.25 prints as 25.0%.
        svg += fmt::format(
            "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\">"
            "<title>level {}: {} (one answer in {:.1f}% of plays)</title></rect>\n",
            x(i) - kColumn * 0.35, y(l.Load.Items), kColumn * 0.7, bottom - y(l.Load.Items), KindColour(l.Load.Heaviest),
            l.Level, Escape(detail), l.OneAnswer * 100);
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\" font-size=\"10\">{}</text>\n", x(i),
                           bottom + 16, l.Level);
        // A triangle pointing down, its tip 4 px above the bar: the path starts at the tip and
        // draws the flat edge 10 px higher.
        if (warned.count(l.Level))
            svg += fmt::format("<path d=\"M{0:.1f} {1:.1f} l-6 -10 h12 z\" fill=\"#d62728\"><title>warning</title></path>\n",
                               x(i), y(l.Load.Items) - 4);
    }
    // The animals walking, as a line over the bars.
    std::string points;
    // The points use the same mappings as the bars, so each one sits over the middle of its
    // level's bar.
    for (size_t i = 0; i < levels.size(); ++i) points += fmt::format("{:.1f},{:.1f} ", x(i), y(levels[i].Load.Walking));
    svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", points,
                       kWalkingColour);
    for (size_t i = 0; i < levels.size(); ++i)
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"{}\"/>\n", x(i), y(levels[i].Load.Walking),
                           kWalkingColour);
    // The bounds.
    auto bound = [&](int32_t v, const char* colour, const std::string& label) {
        svg += fmt::format(
            "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"{3}\" stroke-width=\"1.5\" "
            "stroke-dasharray=\"6 4\"/><text x=\"{4:.1f}\" y=\"{5:.1f}\" fill=\"{3}\">{6}</text>\n",
            kLeft, y(v), plotRight, colour, plotRight + 8, y(v) + 4, Escape(label));
    };
    bound(MemoryLoad::kHoldable, "#d62728", fmt::format("most a person holds: {}", MemoryLoad::kHoldable));
    bound(MemoryLoad::kGentle, "#7f7f7f", fmt::format("a new kind: at most {}", MemoryLoad::kGentle));
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" text-anchor=\"middle\">level</text>\n",
                       (kLeft + plotRight) / 2, bottom + 36);

    // The legend: the kinds, then the line.
    double ly = kTop;
    const double lx = plotRight + 8;
    // Lists each known kind, even one that is no level's heaviest. `ly` moves down 18 px a row and
    // ends where the walking line's entry goes.
    for (const auto& kind : QuestionKinds::All()) {
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"12\" height=\"12\" fill=\"{}\"/>"
                           "<text x=\"{:.1f}\" y=\"{:.1f}\">{}</text>\n",
                           lx, ly, KindColour(kind.Id), lx + 18, ly + 10, Escape(std::string(kind.Id.CfgName())));
        ly += 18;
    }
    svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1:.1f}\" x2=\"{2:.1f}\" y2=\"{1:.1f}\" stroke=\"{3}\" stroke-width=\"2\"/>"
                       "<text x=\"{4:.1f}\" y=\"{5:.1f}\">animals walking</text>\n",
                       lx, ly + 6, lx + 12, kWalkingColour, lx + 18, ly + 10);
    svg += "</svg>\n";
    return svg;
}
