// Units (a word: a run of Latin letters or digits, or the Chinese characters of
// one word of the break table; a space; a line break; with the punctuation glued
// to them), greedy line filling per paragraph, then runs per colour.
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FixedTextMetrics.h"
#include "platform/core/Utf8.h"
#include "platform/core/RichText.h"
#include "platform/ui/WordBreaks.h"

namespace {
struct Glyph {
    std::string_view utf8;  // into the run texts, which outlive the layout
    char32_t cp;
    Color color;
};

struct Unit {
    size_t begin, end;  // glyph range
    bool space = false, newline = false;
    float width = 0;
};

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
bool Contains(std::u32string_view set, char32_t cp) { return set.find(cp) != std::u32string_view::npos; }

// Width of glyphs [begin, end), measured one colour at a time.
float Measure(const std::vector<Glyph>& g, size_t begin, size_t end, const TextLayout::Options& o, TextMeasure& m) {
    float w = 0;
    std::string part;
    for (size_t i = begin; i < end; ++i) {
        part.append(g[i].utf8);
        if (i + 1 == end || !(g[i + 1].color == g[i].color)) {
            w += m.Width(part, o.fontSize, o.bold);
            part.clear();
        }
    }
    return w;
}

// `joins[k]`: glyph k continues the word of glyph k - 1.
std::vector<Unit> MakeUnits(const std::vector<Glyph>& g, const std::vector<bool>& joins) {
    std::vector<Unit> units;
    const size_t n = g.size();
    size_t i = 0;
    auto plain = [&](size_t k) { return !IsSpace(g[k].cp) && g[k].cp != '\n'; };
    while (i < n) {
        if (g[i].cp == '\n' || IsSpace(g[i].cp)) {
            units.push_back({i, i + 1, g[i].cp != '\n', g[i].cp == '\n'});
            ++i;
            continue;
        }
        const size_t begin = i;
        do {
            if (FixedTextMetrics::IsWide(g[i].cp))
                ++i;
            else
                while (i < n && plain(i) && !FixedTextMetrics::IsWide(g[i].cp)) ++i;
            while (i < n && TextLayout::MayNotStartLine(g[i].cp)) ++i;
        } while (i < n && plain(i) && (TextLayout::MayNotEndLine(g[i - 1].cp) || joins[i]));
        units.push_back({begin, i});
    }
    return units;
}

// Greedy filling of one paragraph (the units between two line breaks), and the
// same at a narrower width when the greedy lines leave one word alone on the
// last line: the narrowest width that keeps the number of lines. Should the
// word stay alone, the one before it joins it.
struct Filler {
    const std::vector<Unit>& units;
    const std::vector<float>& spanWidth;
    float maxWidth;

    using Lines = std::vector<std::vector<const Unit*>>;

    Lines Fill(size_t begin, size_t end, float width) const {
        Lines lines(1);
        std::vector<const Unit*> pending;  // the spaces since the last word
        float x = 0;
        for (size_t i = begin; i < end; ++i) {
            const Unit& u = units[i];
            if (u.space) {
                pending.push_back(&u);
                continue;
            }
            float spaces = 0;
            for (const Unit* s : pending) spaces += s->width;
            const bool spanFits = spanWidth[i] > 0 && spanWidth[i] <= maxWidth + 0.01f;
            const float needed = spanFits ? spanWidth[i] : u.width;
            if (width > 0 && !lines.back().empty() && x + spaces + needed > width + 0.01f) {
                lines.push_back({&u});
                x = u.width;
            } else {
                lines.back().insert(lines.back().end(), pending.begin(), pending.end());
                lines.back().push_back(&u);
                x += spaces + u.width;
            }
            pending.clear();
        }
        return lines;
    }

    Lines Paragraph(size_t begin, size_t end) const {
        Lines lines = Fill(begin, end, maxWidth);
        if (maxWidth <= 0 || lines.size() < 2 || lines.back().size() != 1) return lines;
        // No narrower than the widest word, nor than a coloured span kept whole.
        float low = 0;
        for (size_t i = begin; i < end; ++i) {
            low = std::max(low, units[i].width);
            if (spanWidth[i] <= maxWidth + 0.01f) low = std::max(low, spanWidth[i]);
        }
        float high = maxWidth;
        if (Fill(begin, end, low).size() == lines.size()) high = low;
        for (int step = 0; step < 16 && high - low > 0.5f; ++step) {
            const float mid = (low + high) * 0.5f;
            (Fill(begin, end, mid).size() == lines.size() ? high : low) = mid;
        }
        lines = Fill(begin, end, high);
        // Still alone (the words do not even out): the word before it moves down
        // when both fit a line and nothing but a break lies between them.
        auto& last = lines.back();
        auto& before = lines[lines.size() - 2];
        if (last.size() == 1 && before.size() > 1 && before.back() + 1 == last.front() &&
            before.back()->width + last.front()->width <= maxWidth + 0.01f) {
            last.insert(last.begin(), before.back());
            before.pop_back();
        }
        return lines;
    }
};
}  // namespace

bool TextLayout::MayNotStartLine(char32_t cp) {
    return Contains(U"，。、！？；：）」』】》〉〕〗〙〛”’…‥·～﹐﹑﹒﹔﹕﹖﹗）］｝！％，．：；？,.!?;:)]}%", cp);
}

bool TextLayout::MayNotEndLine(char32_t cp) { return Contains(U"（「『【《〈〔〖〘〚“‘＜［｛([{", cp); }

TextLayoutResult TextLayout::Run(std::string_view text, const Options& o, TextMeasure& m) {
    const RichColor base = o.color.ToRich();
    const std::vector<RichRun> runs =
        o.rich ? RichText::Parse(text, base) : std::vector<RichRun>{{std::string(text), base}};
    std::vector<Glyph> glyphs;
    for (const RichRun& run : runs)
        for (size_t i = 0; i < run.text.size();) {
            const size_t at = i;
            const char32_t cp = Utf8::Next(run.text, i);
            glyphs.push_back({std::string_view(run.text).substr(at, i - at), cp, Color::From(run.color)});
        }

    std::u32string codePoints;
    for (const Glyph& g : glyphs) codePoints.push_back(g.cp);
    const WordBreaks& words = o.words ? *o.words : WordBreaks::Shipped();
    std::vector<Unit> units;
    for (Unit u : MakeUnits(glyphs, words.Joins(codePoints))) {
        u.width = u.newline ? 0 : Measure(glyphs, u.begin, u.end, o, m);
        if (o.maxWidth > 0 && u.width > o.maxWidth && u.end - u.begin > 1 && !u.space) {
            for (size_t k = u.begin; k < u.end; ++k)
                units.push_back({k, k + 1, false, false, Measure(glyphs, k, k + 1, o, m)});
            continue;
        }
        units.push_back(u);
    }

    // Where a coloured span starts, the width of the whole span, up to the next
    // unit of another colour or the next line break.
    std::vector<float> spanWidth(units.size(), 0);
    auto colourOf = [&](const Unit& u) { return glyphs[u.begin].color; };
    const Color baseColor = Color::From(base);
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (u.newline || u.space || colourOf(u) == baseColor) continue;
        if (i > 0 && !units[i - 1].newline && !units[i - 1].space && colourOf(units[i - 1]) == colourOf(u)) continue;
        float w = 0;
        for (size_t k = i; k < units.size() && !units[k].newline && (units[k].space || colourOf(units[k]) == colourOf(u));
             ++k)
            w += units[k].width;
        spanWidth[i] = w;
    }

    const Filler filler{units, spanWidth, o.maxWidth};
    std::vector<std::vector<const Unit*>> lines;
    for (size_t begin = 0;;) {
        size_t end = begin;
        while (end < units.size() && !units[end].newline) ++end;
        for (auto& line : filler.Paragraph(begin, end)) lines.push_back(std::move(line));
        if (end == units.size()) break;
        begin = end + 1;
    }

    TextLayoutResult result;
    result.lineHeight = m.LineHeight(o.fontSize, o.bold) * o.lineSpacing;
    if (glyphs.empty()) return result;
    for (const auto& lineUnits : lines) {
        TextLine line;
        for (const Unit* u : lineUnits)
            for (size_t k = u->begin; k < u->end; ++k) {
                if (line.runs.empty() || !(line.runs.back().color == glyphs[k].color))
                    line.runs.push_back({"", glyphs[k].color});
                line.runs.back().text.append(glyphs[k].utf8);
            }
        for (TextRun& run : line.runs) {
            run.x = line.width;
            run.width = m.Width(run.text, o.fontSize, o.bold);
            line.width += run.width;
        }
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
    }
    result.height = result.lineHeight * static_cast<float>(result.lines.size());
    return result;
}
