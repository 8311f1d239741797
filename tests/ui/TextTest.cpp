// Rich-text runs, wrapping with the line-start and line-end punctuation rules,
// and the label's alignment and shrink-to-fit, measured with the headless
// backend's fixed metrics (CJK one font size wide, others half of it).
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/FixedTextMetrics.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WordBreaks.h"

namespace {
const Color kWhite{255, 255, 255, 255};
const Color kOrange{255, 165, 0, 255};
const Color kBlue{0, 0, 255, 255};

// Without word breaks: these are the rules for any text.
TextLayoutResult Lay(const std::string& text, float maxWidth, float size = 10) {
    FixedTextMetrics metrics;
    static const WordBreaks kNoWords;
    TextLayout::Options o;
    o.words = &kNoWords;
    o.fontSize = size;
    o.maxWidth = maxWidth;
    return TextLayout::Run(text, o, metrics);
}

std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const TextLine& line : r.lines) {
        std::string s;
        for (const TextRun& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}
}  // namespace

TEST(TextLayout, ColourSpansBecomeRunsPlacedSideBySide) {
    const auto r = Lay("获得了<color=#ffa500ff>熊猫</color>的权力", 0);
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& runs = r.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "获得了");
    EXPECT_EQ(runs[1].text, "熊猫");
    EXPECT_EQ(runs[1].color, kOrange);
    EXPECT_EQ(runs[2].color, kWhite);
    EXPECT_FLOAT_EQ(runs[1].x, 30);
    EXPECT_FLOAT_EQ(runs[2].x, 50);
    EXPECT_FLOAT_EQ(r.width, 80);
}

TEST(TextLayout, NestedAndUnclosedSpansAreReadSensibly) {
    const auto nested = Lay("a<color=#ffa500ff>b<color=#0000ffff>c</color>d</color>e", 0).lines[0].runs;
    ASSERT_EQ(nested.size(), 5u);
    EXPECT_EQ(nested[2].color, kBlue);
    EXPECT_EQ(nested[3].color, kOrange);
    EXPECT_EQ(nested[4].color, kWhite);
    const auto unclosed = Lay("x<color=#ffa500ff>yz", 0).lines[0].runs;
    ASSERT_EQ(unclosed.size(), 2u);
    EXPECT_EQ(unclosed[1].text, "yz");
    EXPECT_EQ(unclosed[1].color, kOrange);
    const auto stray = Lay("p</color>q<color=#zz>r", 0);
    EXPECT_EQ(Lines(stray), std::vector<std::string>{"pq<color=#zz>r"});
}

TEST(TextLayout, WrapsBetweenChineseCharactersAndAtSpaces) {
    EXPECT_EQ(Lines(Lay("一二三四五六七八", 30)), (std::vector<std::string>{"一二三", "四五六", "七八"}));
    EXPECT_EQ(Lines(Lay("Level 12 passed", 45)), (std::vector<std::string>{"Level 12", "passed"}));
    EXPECT_EQ(Lines(Lay("第一行\n第二行", 0)), (std::vector<std::string>{"第一行", "第二行"}));
    EXPECT_EQ(Lines(Lay("abcdefghij", 20)), (std::vector<std::string>{"abcd", "efgh", "ij"}));  // a word too wide
}

TEST(TextLayout, ClosingPunctuationNeverStartsALineNorOpeningEndsOne) {
    // Three characters fit a line; the comma and the full stop go with the word before them.
    for (const auto& line : Lines(Lay("一二三，四五六。七八九！", 30))) {
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.rfind("，", 0), 0u) << line;
        EXPECT_NE(line.rfind("。", 0), 0u) << line;
        EXPECT_NE(line.rfind("！", 0), 0u) << line;
    }
    const auto lines = Lines(Lay("一二（三）四", 30));
    for (const auto& line : lines) EXPECT_EQ(line.find("（", line.size() - 3), std::string::npos) << line;
    EXPECT_EQ(lines[1].rfind("（三）", 0), 0u);
}

TEST(TextLayout, ColoursSurviveAWrap) {
    const auto r = Lay("一<color=#ffa500ff>二三四</color>五六", 20);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[1].runs[0].text, "三四");
    EXPECT_EQ(r.lines[1].runs[0].color, kOrange);
    EXPECT_EQ(r.lines[2].runs[0].color, kWhite);
}

TEST(TextLayout, AColouredSpanThatFitsALineIsKeptWhole) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        // The span would break after its second character: it moves down whole.
        {"获得了直接从<color=#ffa500ff>渐入佳境</color>开始", 80, {"获得了直接从", "渐入佳境开始"}},
        // A span with a space in it counts with the space.
        {"ab <color=#ffa500ff>cd ef</color> g", 40, {"ab", "cd ef g"}},
        // Already on one line where it stands: nothing moves.
        {"一<color=#ffa500ff>二三</color>四五", 50, {"一二三四五"}},
        // Too long for any line: it breaks inside, as plain text does.
        {"一<color=#ffa500ff>二三四</color>五六", 20, {"一二", "三四", "五六"}},
        // Plain text is unchanged.
        {"一二三四五六七八", 30, {"一二三", "四五六", "七八"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Lay(c.text, c.maxWidth)), c.lines) << c.text;
}

struct TextLabelTest : UiFixture {
    Text* label = nullptr;
    TextLabelTest() {
        Node* n = CanvasNode().AddChild("Label");
        n->size = {400, 200};
        label = n->AddComponent<Text>();
        label->fontSize = 40;
    }
};

TEST_F(TextLabelTest, LongTextWrapsAtTheRectWidth) {
    label->text = "哪种动物得到了地图上的骨头?";
    EXPECT_EQ(label->Layout().lines.size(), 2u);
    EXPECT_LE(label->Layout().width, 400);
    label->wrap = false;
    EXPECT_EQ(label->Layout().lines.size(), 1u);
    label->wrap = true;
    label->GetNode()->size = {0, 0};  // no width to wrap at
    EXPECT_EQ(label->Layout().lines.size(), 1u);
}

TEST_F(TextLabelTest, ShrinksToFitWhenAllowed) {
    label->text = "这是一段很长很长的文字，需要缩小字号才能放进这个框里面。这是一段很长很长的文字，需要缩小字号才能放进这个框里面。";
    EXPECT_GT(label->Layout().height, 200);
    label->minFontSize = 20;
    EXPECT_LE(label->Layout().height, 200);
    EXPECT_LT(label->UsedFontSize(), 40);
    EXPECT_GE(label->UsedFontSize(), 20);
}

TEST_F(TextLabelTest, DrawsOneTintedQuadPerRunAtTheAlignedPlace) {
    platform.GetRenderer().keepLastList = true;
    label->text = "最高分：<color=#ffa500ff>30</color>";
    label->alignment = TextAlign::UpperLeft;
    harness.StepFrame();
    const auto& batches = platform.GetRenderer().LastList().Batches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);  // two runs
    EXPECT_FLOAT_EQ(batches[0].vertices[0].position.x, 540 - 200);  // the rect's left edge
    EXPECT_FLOAT_EQ(batches[0].vertices[0].position.y, 960 - 100);  // its top edge
    EXPECT_EQ(batches[0].vertices[4].color, kOrange);
    EXPECT_FLOAT_EQ(batches[0].vertices[4].position.x, 540 - 200 + 4 * 40);
}
