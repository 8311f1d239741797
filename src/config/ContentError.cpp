// The one-line form of a content problem.
#include "config/ContentError.h"

#include <fmt/format.h>

#include "platform/core/PrintableText.h"

std::string ContentError::ToString() const {
    std::string line = File;
    if (Level > 0) line += fmt::format(": level {}", Level);
    if (!Field.empty()) line += ": " + Field;
    line += ": " + Message;
    // A name can be as long as a file; a report line stays readable.
    constexpr size_t kMaxLine = 400;
    if (line.size() > kMaxLine) {
        size_t cut = kMaxLine - 3;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        line = line.substr(0, cut) + "...";
    }
    // Names and values come from the content files: printed, they must not drive the terminal.
    return PrintableText::Escape(line);
}
