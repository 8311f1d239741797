// Text from outside (script lines, content names, point names, arguments) made
// safe to print on a terminal: control characters, C1 controls and bytes that
// are not UTF-8 are written as escapes, so a message can never move the cursor,
// clear the screen or retitle the window. Chinese and other printable text stays.
#pragma once

#include <string>
#include <string_view>

class PrintableText {
public:
    // "\n", "\t" and "\r" by name, other control bytes and broken UTF-8 as "\xNN",
    // C1 controls as "\u0080"; a backslash stays a backslash.
    static std::string Escape(std::string_view text);
};
