// Measuring a built screen the way a player sees it: the production probe
// (world rects, text extents, what lies behind a point, contrast) and the
// tests' own measure of a label's last line.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/ScreenProbe.h"

namespace probe {

// Characters (code points) on the last line of a label that wraps onto more
// than one; 0 for a label on one line. One alone reads as a broken word.
inline size_t LastLineLength(Text& text) {
    const TextLayoutResult& layout = text.Layout();
    if (layout.lines.size() < 2) return 0;
    size_t n = 0;
    for (const TextRun& run : layout.lines.back().runs)
        for (unsigned char c : run.text) n += (c & 0xC0) != 0x80 && c != ' ';
    return n;
}

}  // namespace probe
