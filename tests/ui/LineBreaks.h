// Where a layout broke its text: the code point offsets, into the text without
// its colour tags, at which a wrapped line starts (a line after a "\n" or after
// spaces dropped at the wrap does not count), and a check of those against the
// word-break table.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/WordBreaks.h"

namespace lines {

inline std::u32string Decode(std::string_view utf8) { return Utf8::Decode(utf8); }

inline std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::u32string LineText(const TextLine& line) {
    std::string s;
    for (const TextRun& run : line.runs) s += run.text;
    return Decode(s);
}

inline bool IsGap(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == '\n'; }

inline std::vector<size_t> WrapOffsets(std::u32string_view plain, const TextLayoutResult& layout) {
    std::vector<size_t> out;
    size_t at = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const std::u32string text = LineText(layout.lines[i]);
        bool gap = false;
        while (at < plain.size() && IsGap(plain[at]) && (text.empty() || plain[at] != text.front())) {
            gap = true;
            ++at;
        }
        if (i > 0 && !gap && at < plain.size()) out.push_back(at);
        at += text.size();
    }
    return out;
}

// Empty when every wrap falls between words; else the text with "/" at each wrap
// and the first one inside a word named.
inline std::string BrokenWord(std::u32string_view plain, const TextLayoutResult& layout, const WordBreaks& words) {
    const std::vector<bool> joins = words.Joins(plain);
    const std::vector<size_t> wraps = WrapOffsets(plain, layout);
    for (size_t at : wraps) {
        if (!joins[at]) continue;
        std::u32string marked(plain);
        for (size_t k = wraps.size(); k-- > 0;) marked.insert(wraps[k], U"/");
        return "wraps inside a word at " + std::to_string(at) + ": " + Encode(marked);
    }
    return {};
}

}  // namespace lines
