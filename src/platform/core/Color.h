// An 8-bit RGBA colour shared by the draw list, the widgets and the backends,
// with "#rrggbb" / "#rrggbbaa" parsing and the multiply used for tints.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/RichText.h"  // for the colour of rich-text runs

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    // Component-wise product, as when a white sprite is tinted.
    friend Color operator*(Color x, Color y) {
        auto m = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * q + 127) / 255); };
        return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
    }
    Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

    static Color From(RichColor c) { return {c.r, c.g, c.b, c.a}; }
    RichColor ToRich() const { return {r, g, b, a}; }
    // "#rrggbb" or "#rrggbbaa"; `fallback` when the text is not such a colour.
    static Color Hex(std::string_view hex, Color fallback) {
        RichColor c;
        return RichText::ParseColor(hex, c) ? From(c) : fallback;
    }
    static Color Hex(std::string_view hex) { return Hex(hex, Color{255, 255, 255, 255}); }
};
