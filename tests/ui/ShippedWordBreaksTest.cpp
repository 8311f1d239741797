// Every shipped text (the break table lists them all) laid out at every width
// from its widest word to one line, as any window and font would wrap it: no
// line breaks inside a word of the table, none starts with closing punctuation
// or ends with opening punctuation, and a wrapped paragraph never ends on one
// character alone.
#include <gtest/gtest.h>

#include <string>

#include "LineBreaks.h"
#include "platform/ui/FixedTextMetrics.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WordBreaks.h"

namespace {

TEST(ShippedWordBreaks, EveryShippedTextWrapsBetweenWordsAtEveryWidth) {
    const WordBreaks& table = WordBreaks::Shipped();
    ASSERT_GT(table.Size(), 100u) << "the shipped table is missing or nearly empty";
    FixedTextMetrics metrics;
    constexpr float kSize = 10;  // a Chinese character is 10 wide, a Latin one 5
    int layouts = 0;
    for (const WordBreaks::Entry& entry : table.Texts()) {
        const std::string text = lines::Encode(entry.text);
        // The widest word with the punctuation that may glue to either side of it.
        float widest = 0, run = 0;
        for (size_t k = 0; k <= entry.text.size(); ++k) {
            if (k == entry.text.size() || !entry.joins[k]) {
                widest = std::max(widest, run);
                run = 0;
            }
            if (k < entry.text.size()) run += FixedTextMetrics::IsWide(entry.text[k]) ? kSize : kSize / 2;
        }
        TextLayout::Options o;
        o.fontSize = kSize;
        o.rich = false;
        o.words = &table;
        const float whole = TextLayout::Run(text, o, metrics).width;
        for (float width = widest + 3 * kSize; width <= whole + kSize; width += kSize / 2) {
            o.maxWidth = width;
            const TextLayoutResult layout = TextLayout::Run(text, o, metrics);
            ++layouts;
            const std::string broken = lines::BrokenWord(entry.text, layout, table);
            EXPECT_TRUE(broken.empty()) << broken << " (width " << width << ")";
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                const std::u32string line = lines::LineText(layout.lines[i]);
                if (line.empty()) continue;
                EXPECT_FALSE(i > 0 && TextLayout::MayNotStartLine(line.front()))
                    << text << ": a line starts with " << lines::Encode(line.substr(0, 1)) << " (width " << width << ")";
                EXPECT_FALSE(i + 1 < layout.lines.size() && TextLayout::MayNotEndLine(line.back()))
                    << text << ": a line ends with " << lines::Encode(line.substr(line.size() - 1)) << " (width "
                    << width << ")";
            }
            // (a text of several paragraphs is left out: its lines do not say where each ends)
            if (layout.lines.size() > 1 && entry.text.find('\n') == std::u32string::npos) {
                EXPECT_GT(lines::LineText(layout.lines.back()).size(), 1u)
                    << text << ": ends on a lone character (width " << width << ")";
            }
        }
    }
    EXPECT_GT(layouts, 1000);
}

}  // namespace
