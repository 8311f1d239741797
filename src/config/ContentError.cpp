// The one-line form of a content problem.
#include "config/ContentError.h"

#include <fmt/format.h>

#include "platform/core/PrintableText.h"

std::string ContentError::ToString() const {
    std::string line = File;
    if (Level > 0) line += fmt::format(": level {}", Level);
    if (!Field.empty()) line += ": " + Field;
    line += ": " + Message;
    // Names and values come from the content files: printed, they must not drive
    // the terminal. A name can be as long as a file, and a report line stays readable.
    constexpr size_t kMaxLine = 400;
    return PrintableText::Excerpt(line, kMaxLine);
}
