// Lays rich text out in lines of coloured runs, measured with the installed text
// measure; positions are in font units from the line's left edge.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/TextMeasure.h"

class WordBreaks;

// Lines break at "\n", and when wrapping at spaces between words and between
// two CJK characters unless the word-break table joins them (they belong to one
// word of a known text, such as 图标 or 几只); closing punctuation (，。！？）」 and
// the like) never starts a line and opening punctuation (（「《 …) never ends
// one, and a word wider than the line breaks between its characters. Spaces at
// a wrap are dropped. A coloured span (a highlighted name) that fits on one line
// is kept whole: the line breaks before it rather than inside it. When a
// paragraph's last line would hold one word alone, its lines are laid out at
// the narrowest width that keeps their number, so the last line shares the words.
struct TextRun {
    std::string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float width = 0;   // of the widest line
    float height = 0;  // lines times line height
};

class TextLayout {
public:
    struct Options {
        float fontSize = 48;
        bool bold = false;
        bool rich = true;  // colour tags are read; off: shown as written
        Color color;
        float maxWidth = 0;  // 0: no wrapping
        float lineSpacing = 1;
        const WordBreaks* words = nullptr;  // null: the shipped table
    };

    static TextLayoutResult Run(std::string_view text, const Options& options, TextMeasure& measure);
    static bool MayNotStartLine(char32_t cp);
    static bool MayNotEndLine(char32_t cp);
};
