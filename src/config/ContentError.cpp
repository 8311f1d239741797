// The one-line form of a content problem.
#include "config/ContentError.h"

#include <fmt/format.h>

std::string ContentError::ToString() const {
    std::string line = File;
    if (Level > 0) line += fmt::format(": level {}", Level);
    if (!Field.empty()) line += ": " + Field;
    line += ": " + Message;
    return line;
}
