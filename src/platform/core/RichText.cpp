// Tokenising of colour tags; everything else is plain UTF-8 text.
#include "platform/core/RichText.h"

namespace {
// Splits text into colour tags and UTF-8 characters in one scanner, Walk, which Parse,
// VisibleLength, Reveal and Strip share through a pair of callbacks. Since they all use it, they
// agree on what is a tag and what counts as a character. TagAt recognises a tag at a position, and
// anything it rejects goes through as ordinary characters.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Length of a tag starting at `i`, or 0; sets `isOpen` and the colour.
size_t TagAt(std::string_view text, size_t i, bool& isOpen, RichColor& color) {
    if (text.compare(i, kClose.size(), kClose) == 0) {
        isOpen = false;
        return kClose.size();
    }
    if (text.compare(i, kOpen.size(), kOpen) != 0) return 0;
    const size_t end = text.find('>', i);
    if (end == std::string_view::npos) return 0;
    // In "<color=#ff0000>" at 0 the '>' is at 14, so the value is the 7 characters from 7 on and
    // the tag length returned is 15.
    std::string_view value = text.substr(i + kOpen.size(), end - i - kOpen.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!RichText::ParseColor(value, color)) return 0;
    isOpen = true;
    return end - i + 1;
}

size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead counts as one character, so the scan still
    // moves forward.
    return 1;
}

template <class OnTag, class OnChar>
void Walk(std::string_view text, OnTag onTag, OnChar onChar) {
    size_t i = 0;
    while (i < text.size()) {
        bool isOpen = false;
        RichColor color;
        if (text[i] == '<') {
            if (size_t n = TagAt(text, i, isOpen, color)) {
                onTag(text.substr(i, n), isOpen, color);
                i += n;
                continue;
            }
        }
        size_t n = CodePointLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is taken as the bytes that remain.
        if (i + n > text.size()) n = text.size() - i;
        onChar(text.substr(i, n));
        i += n;
    }
}
}  // namespace

bool RichText::ParseColor(std::string_view hex, RichColor& out) {
    // Both lengths are one '#' plus whole pairs of digits, so the loop below never reads past the
    // end.
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts opaque and is replaced only by a fourth pair. "#ff8000" gives 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        const int hi = nibble(hex[1 + 2 * k]), lo = nibble(hex[2 + 2 * k]);
        if (hi < 0 || lo < 0) return false;
        bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

std::vector<RichRun> RichText::Parse(std::string_view text, RichColor base) {
    std::vector<RichRun> runs;
    // The base colour stays at the bottom and is never popped, so back() is valid even after stray
    // closing tags.
    std::vector<RichColor> stack{base};
    Walk(
        text,
        [&](std::string_view, bool isOpen, RichColor color) {
            if (isOpen)
                stack.push_back(color);
            else if (stack.size() > 1)
                stack.pop_back();
        },
        [&](std::string_view ch) {
            // A new run starts only when the colour differs, so tags that leave the colour
            // unchanged do not split the text.
            if (runs.empty() || !(runs.back().color == stack.back())) runs.push_back({"", stack.back()});
            runs.back().text.append(ch);
        });
    return runs;
}

size_t RichText::VisibleLength(std::string_view text) {
    size_t count = 0;
    Walk(text, [](std::string_view, bool, RichColor) {}, [&](std::string_view) { ++count; });
    return count;
}

std::string RichText::Reveal(std::string_view text, size_t count) {
    std::string out;
    size_t shown = 0;
    Walk(
        text, [&](std::string_view tag, bool, RichColor) { out.append(tag); },
        [&](std::string_view ch) {
            // Past the limit characters are dropped but the walk goes on, so later tags are kept.
            // Revealing 1 of "<color=#ff0000>ab</color>" gives "<color=#ff0000>a</color>".
            if (shown < count) out.append(ch);
            ++shown;
        });
    return out;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    Walk(text, [](std::string_view, bool, RichColor) {}, [&](std::string_view ch) { out.append(ch); });
    return out;
}
