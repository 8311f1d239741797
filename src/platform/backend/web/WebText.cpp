// Width and line-height look-ups, cached; the cache starts again when it grows large.
#include "platform/backend/web/WebText.h"

#include "platform/backend/web/WebBridge.h"

namespace {
// Asks the page for each width or line height once and answers repeats from two maps.
constexpr size_t kMaxWidths = 8192;
}  // namespace

float WebText::Width(std::string_view utf8, float size, bool bold) {
    auto key = std::make_tuple(std::string(utf8), size, bold);
    if (auto it = mWidths.find(key); it != mWidths.end()) return it->second;
    // Reached only on a miss: with 8192 widths stored, the next new run empties the map and
    // becomes its first entry. Line heights need no such limit by text, since their key holds only
    // size and weight.
    if (mWidths.size() >= kMaxWidths) mWidths.clear();
    const float w = mpw_text_width(std::get<0>(key).c_str(), size, bold ? 1 : 0);
    mWidths.emplace(std::move(key), w);
    return w;
}

float WebText::LineHeight(float size, bool bold) {
    const auto key = std::make_pair(size, bold);
    if (auto it = mLines.find(key); it != mLines.end()) return it->second;
    const float h = mpw_line_height(size, bold ? 1 : 0);
    mLines.emplace(key, h);
    return h;
}
