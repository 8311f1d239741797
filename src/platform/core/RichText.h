// Rich-text colour spans: "<color=#rrggbbaa>…</color>" (also #rrggbb), nested.
// Splits a text into runs of one colour and cuts a text to its first visible
// characters without ever cutting a tag or counting one as a character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RichColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(RichColor x, RichColor y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

struct RichRun {
    std::string text;
    RichColor color;
};

class RichText {
public:
    // Runs in order; a tag that does not parse is shown as text; an unclosed span
    // runs to the end; a stray "</color>" is dropped.
    static std::vector<RichRun> Parse(std::string_view text, RichColor base);
    // Visible characters (UTF-8 code points outside tags).
    static size_t VisibleLength(std::string_view text);
    // The text with only its first `count` visible characters; every tag is kept.
    static std::string Reveal(std::string_view text, size_t count);
    static std::string Strip(std::string_view text);
    // Parses "#rrggbb" or "#rrggbbaa".
    static bool ParseColor(std::string_view hex, RichColor& out);
};
