// The one-line form of a content problem.
#include "config/ContentError.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/PrintableText.h"

std::string ContentError::ToString() const {
    std::string line = File;
    if (Level > 0) line += fmt::format(": level {}", Level);
    if (!Field.empty()) line += ": " + Field;
    line += ": " + Message;
    // Names and values come from the content files: printed, they must not drive
    // the terminal. A name can be as long as a file, and a report line stays
    // readable: the text is cut where its printed form fits, never inside a
    // character or an escape.
    constexpr size_t kMaxLine = 400;
    std::string printed = PrintableText::Escape(line);
    if (printed.size() <= kMaxLine) return printed;
    size_t cut = std::min(line.size(), kMaxLine);
    for (;;) {
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        printed = PrintableText::Escape(std::string_view(line).substr(0, cut));
        if (printed.size() + 3 <= kMaxLine || cut == 0) break;
        --cut;
    }
    return printed + "...";
}
