// Text measurement for layout: the width of a run of UTF-8 text and the height
// of one line, both in the units of the font size given. The SDL backend
// measures with its font; the headless one with fixed metrics.
#pragma once

#include <string_view>

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view utf8, float size, bool bold) = 0;
    virtual float LineHeight(float size, bool bold) = 0;
};
