// Deterministic text metrics for headless runs and tests: a wide character
// (CJK, full-width punctuation) is one font size wide, any other character half
// of it, and a line is 1.25 font sizes high. Bold changes nothing.
#pragma once

#include "platform/ui/TextMeasure.h"

class FixedTextMetrics : public TextMeasure {
public:
    static constexpr float kNarrow = 0.5f;
    static constexpr float kLine = 1.25f;

    float Width(std::string_view utf8, float size, bool bold) override;
    float LineHeight(float size, bool bold) override;
    // True for code points drawn one font size wide.
    static bool IsWide(char32_t cp);
};
