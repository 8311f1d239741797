// Byte-wise escaping over UTF-8 decoding; a sequence is kept only when it is
// well formed (no overlong forms, no surrogates, nothing above U+10FFFF).
#include "platform/core/PrintableText.h"

#include <fmt/format.h>

namespace {
// Length of the well-formed UTF-8 sequence at `i` and its code point, or 0.
size_t Sequence(std::string_view t, size_t i, char32_t& cp) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char lead = b(i);
    size_t n = 0;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2, cp = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3, cp = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4, cp = lead & 0x07;
    else return 0;
    if (i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

// Appends the printed form of the character at `i` to `out`; returns the bytes it took.
size_t EscapeOne(std::string_view text, size_t i, std::string& out) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
        return 1;
    }
    if (c < 0x80) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += fmt::format("\\x{:02x}", c);
        return 1;
    }
    char32_t cp = 0;
    const size_t n = Sequence(text, i, cp);
    if (n == 0) {
        out += fmt::format("\\x{:02x}", c);
        return 1;
    }
    if (cp >= 0x80 && cp <= 0x9F) out += fmt::format("\\u{:04x}", static_cast<unsigned>(cp));
    else out.append(text.substr(i, n));
    return n;
}
}  // namespace

std::string PrintableText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) i += EscapeOne(text, i, out);
    return out;
}

std::string PrintableText::Excerpt(std::string_view text, size_t maxBytes) {
    constexpr std::string_view kCut = "...";
    std::string out;
    // Where the printed form stood when it last left room for the cut mark.
    size_t fitsWithMark = 0;
    for (size_t i = 0; i < text.size();) {
        i += EscapeOne(text, i, out);
        if (out.size() > maxBytes) {
            out.resize(fitsWithMark);
            return maxBytes >= kCut.size() ? out + std::string(kCut) : out;
        }
        if (out.size() + kCut.size() <= maxBytes) fitsWithMark = out.size();
    }
    return out;
}
