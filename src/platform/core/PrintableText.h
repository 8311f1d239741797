// Text from outside (script lines, content names, point names, arguments) made
// safe to print on a terminal: control characters, C1 controls and bytes that
// are not UTF-8 are written as escapes, so a message can never move the cursor,
// clear the screen or retitle the window. Chinese and other printable text stays.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class PrintableText {
public:
    // The longest printed form of one quoted value in a message (a name, a path, an argument).
    static constexpr size_t kMaxQuoted = 200;

    // "\n", "\t" and "\r" by name, other control bytes and broken UTF-8 as "\xNN",
    // C1 controls as "\u0080"; a backslash stays a backslash.
    static std::string Escape(std::string_view text);
    // Escape, cut so that the printed form takes at most `maxBytes` bytes: a cut
    // text ends in "..." and is never cut inside a character or an escape.
    static std::string Excerpt(std::string_view text, size_t maxBytes = kMaxQuoted);
    // Excerpt in double quotes, as messages quote outside text.
    static std::string Quote(std::string_view text, size_t maxBytes = kMaxQuoted) {
        return "\"" + Excerpt(text, maxBytes) + "\"";
    }
};
