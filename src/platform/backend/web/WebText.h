// Text measurement by the browser's fonts (the page's CJK font stack), with the
// widths of recent runs kept so layout does not ask the page again each frame.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/ui/TextMeasure.h"

class WebText : public TextMeasure {
public:
    float Width(std::string_view utf8, float size, bool bold) override;
    float LineHeight(float size, bool bold) override;

private:
    std::map<std::tuple<std::string, float, bool>, float, std::less<>> mWidths;
    std::map<std::pair<float, bool>, float> mLines;
};
