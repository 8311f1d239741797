// Checking a nickname character by character.
#include "config/Nickname.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {
// None has no entry, so Name gives it the empty text. Both lookups search this one table, which
// keeps the two directions in agreement.
constexpr std::array<std::pair<NicknameProblem, std::string_view>, 6> kNames{{
    {NicknameProblem::Empty, "empty"},
    {NicknameProblem::NotUtf8, "not_utf8"},
    {NicknameProblem::Unprintable, "unprintable"},
    {NicknameProblem::TooLong, "too_long"},
    {NicknameProblem::EdgeSpace, "edge_space"},
    {NicknameProblem::Link, "link"},
}};

// Decodes one UTF-8 sequence at `at`; false for a malformed, overlong or surrogate one.
bool NextCodePoint(std::string_view s, size_t& at, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    // The leading bits give the sequence's length. A stray continuation byte (10xxxxxx) or a byte
    // from 0xF8 up matches no pattern and gets 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || at + static_cast<size_t>(len) > s.size()) return false;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
        if ((b >> 6) != 0x2) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. The bytes C0 AF
    // decode to 0x2F, below the 0x80 required of two bytes, so this overlong form is refused.
    static constexpr std::array<char32_t, 5> kMin{0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[static_cast<size_t>(len)] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // The position moves only on success, past the whole sequence.
    at += static_cast<size_t>(len);
    out = cp;
    return true;
}

bool Printable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;           // controls
    if (c == 0xAD || (c >= 0x200B && c <= 0x200F)) return false;         // soft hyphen, zero widths, marks
    if (c >= 0x2028 && c <= 0x202E) return false;                        // separators, bidi embeddings
    if (c >= 0x2060 && c <= 0x206F) return false;                        // invisible operators, bidi isolates
    if (c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF)) return false;       // byte-order mark, specials
    if (c >= 0xE000 && c <= 0xF8FF) return false;                        // private use
    if (c >= 0xE0000) return false;                                      // tags, private planes
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes of non-ASCII characters can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "http", "www.", "://", or a dot between letters and two or more letters ("abc.com").
bool ReadsAsLink(std::string_view text) {
    const std::string s = Lower(text);
    if (s.find("://") != std::string::npos || s.find("www.") != std::string::npos ||
        s.find("http") != std::string::npos)
        return true;
    // Every dot is tried, not just the first: in "a.b.com" the first is followed by a single
    // letter, but the second has "b" before it and "com" after it. "v1.2" passes, as no letter
    // follows its dot.
    for (size_t dot = s.find('.'); dot != std::string::npos; dot = s.find('.', dot + 1)) {
        const bool before = dot > 0 && std::isalnum(static_cast<unsigned char>(s[dot - 1]));
        size_t letters = 0;
        while (dot + 1 + letters < s.size() && std::isalpha(static_cast<unsigned char>(s[dot + 1 + letters]))) ++letters;
        if (before && letters >= 2) return true;
    }
    return false;
}
}  // namespace

NicknameProblem Nickname::Check(std::string_view nickname) {
    if (nickname.empty()) return NicknameProblem::Empty;
    size_t chars = 0;
    // `at` counts bytes and is advanced by NextCodePoint, while `chars` counts code points, so a
    // letter with a separate combining accent counts as two.
    for (size_t at = 0; at < nickname.size(); ++chars) {
        char32_t c = 0;
        if (!NextCodePoint(nickname, at, c)) return NicknameProblem::NotUtf8;
        if (!Printable(c)) return NicknameProblem::Unprintable;
        // `chars` does not yet include the current character: it is 11 at the twelfth, which
        // passes, and 12 at the thirteenth, which is refused. A malformed or unprintable
        // thirteenth character is reported as that problem instead, since those tests come first.
        if (chars >= kMaxChars) return NicknameProblem::TooLong;
    }
    // Looking at single bytes is enough here, because in valid UTF-8 the byte of a space never
    // occurs inside a longer character.
    if (nickname.front() == ' ' || nickname.back() == ' ') return NicknameProblem::EdgeSpace;
    if (ReadsAsLink(nickname)) return NicknameProblem::Link;
    return NicknameProblem::None;
}

std::string_view Nickname::Name(NicknameProblem problem) {
    for (const auto& [p, name] : kNames)
        if (p == problem) return name;
    return "";
}

NicknameProblem Nickname::FromName(std::string_view name) {
    for (const auto& [p, n] : kNames)
        if (n == name) return p;
    return NicknameProblem::None;
}
