// UTF-8 decoding of one code point at a time; a broken byte reads as itself so
// that a bad text still lays out and draws something.
#pragma once

#include <string>
#include <string_view>

class Utf8 {
public:
    // Reads the code point at `i` and moves `i` past it.
    static char32_t Next(std::string_view text, size_t& i) {
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + n > text.size()) n = 1;
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                n = 1;
                cp = lead;
                break;
            }
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        i += n;
        return cp;
    }

    static std::u32string Decode(std::string_view text) {
        std::u32string out;
        for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
        return out;
    }
};
