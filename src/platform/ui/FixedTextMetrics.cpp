// Fixed metrics: count code points, wide ones double.
// Decoding leans on Utf8.h; the wide ranges are the CJK and full-width blocks.
#include "platform/ui/FixedTextMetrics.h"

#include "platform/core/Utf8.h"

bool FixedTextMetrics::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1FAFF) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float FixedTextMetrics::Width(std::string_view utf8, float size, bool) {
    float em = 0;
    for (size_t i = 0; i < utf8.size();) em += IsWide(Utf8::Next(utf8, i)) ? 1.0f : kNarrow;
    return em * size;
}

float FixedTextMetrics::LineHeight(float size, bool) { return kLine * size; }
