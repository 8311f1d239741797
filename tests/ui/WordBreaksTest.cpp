// The word-break table and the layout over it, with a small table of the texts
// that used to wrap inside a word (cut as the shipped table cuts them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineBreaks.h"
#include "platform/core/AssetPaths.h"
#include "platform/core/Log.h"
#include "platform/ui/FixedTextMetrics.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WordBreaks.h"

namespace {

WordBreaks Fixture() {
    WordBreaks table;
    std::string error;
    const bool ok = table.Parse(R"({"texts": [
        ["按", "动物", "出现", "的", "顺序", "，", "将", "图标", "拖拽", "到", "正确", "的", "序列", "格里"],
        ["记住", "哪", "种", "动物", "在", "地图", "中", "得到", "哪", "种", "食物"],
        ["小狗", "有", "几只"],
        ["小狗", "有"],
        ["获得", "了", "直接", "从"],
        ["开始", "游戏", "的", "权力"],
        ["获得", "了", "直接", "从", "第", "11", "关", "开始", "游戏", "的", "权力"]
    ]})",
                                error);
    EXPECT_TRUE(ok) << error;
    return table;
}

std::vector<std::string> Lines(const std::string& text, float maxWidth, const WordBreaks& words) {
    FixedTextMetrics metrics;
    TextLayout::Options o;
    o.fontSize = 10;  // a Chinese character is 10 wide
    o.maxWidth = maxWidth;
    o.words = &words;
    std::vector<std::string> out;
    for (const TextLine& line : TextLayout::Run(text, o, metrics).lines) out.push_back(lines::Encode(lines::LineText(line)));
    return out;
}

std::string Marks(const std::vector<bool>& joins) {
    std::string s;
    for (bool j : joins) s += j ? '-' : '|';
    return s;
}

TEST(WordBreaks, KnownTextsKeepTheirWordsAndOthersTakeTheKnownOnesInThem) {
    const WordBreaks table = Fixture();
    struct Case {
        const char32_t* text;
        const char* joins;  // per code point: '-' continues a word, '|' may start a line
    };
    const std::vector<Case> cases = {
        {U"小狗有几只", "|-||-"},
        // Cut short: a text shown a character at a time keeps the words of the whole.
        {U"记住哪种动物在地图中", "|-|||-||-|"},
        {U"记住哪种动物在地", "|-|||-||"},
        // Made at run time from two known texts and a name: the name breaks freely.
        {U"获得了直接从渐入佳境开始游戏的权力", "|-||-||||||-|-||-"},
        // A number between known words.
        {U"小狗有3只", "|-|||"},
        {U"一二三", "|||"},
        {U"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Marks(table.Joins(c.text)), c.joins) << lines::Encode(c.text);

    EXPECT_EQ(Marks(table.Known(U"小狗有3只")), "---||");
}

TEST(WordBreaks, ABrokenFileLeavesAnEmptyTableAndSaysWhy) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"{", "parse error"},
        {R"({"words": []})", "no \"texts\" list"},
        {R"({"texts": {}})", "no \"texts\" list"},
        {R"({"texts": [["一二"], "三"]})", "text 2 is not a list of words"},
        {R"({"texts": [["一", 2]]})", "text 1 is not a list of words"},
    };
    for (const Case& c : cases) {
        WordBreaks table;
        std::string error;
        EXPECT_FALSE(table.Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
        EXPECT_TRUE(table.Empty()) << c.json;
    }
    WordBreaks table;
    std::string error;
    EXPECT_TRUE(table.Parse(R"({"texts": [["一二", "三"], [], ["一二", "三"]]})", error)) << error;
    EXPECT_EQ(table.Size(), 1u);  // empty and repeated texts are left out
}

TEST(WordBreaks, LinesWrapBetweenWordsOnly) {
    const WordBreaks table = Fixture();
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;  // by character they were: ...
    };
    const std::vector<Case> cases = {
        // 按动物出现的顺序，将图 / 标拖拽到正确的序列 / 格里
        {"按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里", 110,
         {"按动物出现的顺序，", "将图标拖拽到正确的", "序列格里"}},
        // 按动物出现的顺序，将图标拖拽到正 / 确的序列格里
        {"按动物出现的顺序，将图标拖拽到正确的序列格里", 150, {"按动物出现的顺序，将图标拖拽到", "正确的序列格里"}},
        // 记住哪种动物在地 / 图中得到哪种食物
        // (greedy over words: 记住哪种动物在 / 地图中得到哪种 / 食物, then evened out)
        {"记住哪种动物在地图中得到哪种食物", 80, {"记住哪种动物", "在地图中得到", "哪种食物"}},
        // 小狗有几 / 只; over words 小狗有 / 几只, and the lone word takes 有
        {"小狗有几只", 40, {"小狗", "有几只"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.maxWidth, table), c.lines) << c.text << " at " << c.maxWidth;
}

TEST(WordBreaks, ALastLineOfOneWordTakesWordsFromTheLinesAbove) {
    const WordBreaks table = Fixture();
    // Greedy: 获得了直接从第11关开始游戏的 / 权力.
    EXPECT_EQ(Lines("获得了直接从<color=#ffa500ff>第11关</color>开始游戏的权力", 150, table),
              (std::vector<std::string>{"获得了直接从第11关", "开始游戏的权力"}));
    // Greedy by character: 一二三四五 / 六; the same number of lines, evened out.
    EXPECT_EQ(Lines("一二三四五六", 50, WordBreaks{}), (std::vector<std::string>{"一二三", "四五六"}));
    // Each paragraph on its own; a last line of two words stays.
    EXPECT_EQ(Lines("一二三四五六\n一二三四", 50, WordBreaks{}),
              (std::vector<std::string>{"一二三", "四五六", "一二三四"}));
    EXPECT_EQ(Lines("一二三四五六七", 50, WordBreaks{}), (std::vector<std::string>{"一二三四五", "六七"}));
    // Where nothing narrower keeps the number of lines, the word before joins it.
    EXPECT_EQ(Lines("一二三四五六七", 30, WordBreaks{}), (std::vector<std::string>{"一二三", "四五", "六七"}));
    // Unless they would not fit one line together.
    WordBreaks threeWords;
    threeWords.Add({U"一二三", U"四五", U"六七八"});
    EXPECT_EQ(Lines("一二三四五六七八", 30, threeWords), (std::vector<std::string>{"一二三", "四五", "六七八"}));
}

TEST(WordBreaks, PunctuationRulesHoldOverWords) {
    const WordBreaks table = Fixture();
    for (float width = 30; width <= 200; width += 5)
        for (const std::string& line : Lines("按动物出现的顺序，将图标拖拽到正确的序列格里（记住哪种动物在地图中）", width, table)) {
            const std::u32string text = lines::Decode(line);
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(TextLayout::MayNotStartLine(text.front())) << line << " at " << width;
            EXPECT_FALSE(TextLayout::MayNotEndLine(text.back())) << line << " at " << width;
        }
}

TEST(WordBreaks, TheShippedTableIsReadOnceFromTheAssetsFolderAndAMissingOneIsSaid) {
    EXPECT_FALSE(WordBreaks::Shipped().Empty());
    const std::string root = AssetPaths::Root();
    LogCapture log;
    AssetPaths::SetRoot("no-such-folder");
    EXPECT_TRUE(WordBreaks::Shipped().Empty());
    EXPECT_TRUE(log.Contains("word breaks: \"no-such-folder/text/word_breaks.json\" cannot be read")) << log.Lines().size();
    EXPECT_EQ(log.Lines().size(), 1u);
    WordBreaks::Shipped();
    EXPECT_EQ(log.Lines().size(), 1u);
    AssetPaths::SetRoot(root);
    EXPECT_FALSE(WordBreaks::Shipped().Empty());
}

}  // namespace
