// The load chart: a bar and a level number per level, the walking line through
// every level, the bounds, and a mark over each level with a warning.
#include <gtest/gtest.h>

#include "app/LoadCurveChart.h"
#include "config/StatQuestionCfg.h"
#include "config/PathQuestionCfg.h"

namespace {
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

CurveLevel Level(int number, int32_t items, int32_t walking, KindId kind, const char* name) {
    CurveLevel level;
    level.Level = number;
    level.File = "levels/a.json";
    level.Entry = number - 1;
    level.Load.Items = items;
    level.Load.Walking = walking;
    level.Load.Heaviest = kind;
    level.Load.Questions.push_back({kind, name, items});
    return level;
}
}  // namespace

TEST(LoadCurveChart, DrawsEveryLevelTheBoundsAndTheWarnings) {
    const std::vector<CurveLevel> levels{Level(1, 1, 3, StatQuestionCfg::kKind, "count"),
                                         Level(2, 2, 4, StatQuestionCfg::kKind, "count"),
                                         Level(3, 6, 14, PathQuestionCfg::kKind, "route <&>")};
    const std::vector<ContentError> warnings{{"levels/a.json", 3, "List[2].QuestionCfgList", "too much"},
                                             {"levels/a.json", 3, "List[2].QuestionCfgList", "a step"}};
    const std::string svg = LoadCurveChart::Svg(levels, warnings);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_EQ(Count(svg, "<title>level "), 3u);
    EXPECT_NE(svg.find("<title>level 3: route &lt;&amp;&gt; 6"), std::string::npos) << svg;
    EXPECT_EQ(Count(svg, "<title>warning</title>"), 1u);  // one mark per level, however many warnings
    EXPECT_EQ(Count(svg, "<circle "), 3u);
    EXPECT_NE(svg.find("most a person holds: 5"), std::string::npos);
    EXPECT_NE(svg.find("a new kind: at most 3"), std::string::npos);
    // The scale grows to the busiest level: 14 animals walking.
    EXPECT_NE(svg.find(">14</text>"), std::string::npos);
}

TEST(LoadCurveChart, AnEmptyCurveIsStillAChart) {
    const std::string svg = LoadCurveChart::Svg({}, {});
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_EQ(Count(svg, "<title>level "), 0u);
}
