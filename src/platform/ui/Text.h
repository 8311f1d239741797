// A text label: rich text with colour spans, alignment, wrapping at the rect's
// width, font size in canvas units, and optional shrink to fit.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

// Colour spans "<color=#ffa500ff>…</color>": nested spans work, an unclosed one
// runs to the end, a stray closing tag is dropped; the rest is drawn in `color`.
// With minFontSize above 0 the label shrinks its font, down to that size, until
// the text fits the rect. The layout is cached and redone when anything it
// depends on changes.
enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    float minFontSize = 0;
    TextAlign alignment = TextAlign::MiddleCenter;

    // The layout as it is drawn, and the font size it uses.
    const TextLayoutResult& Layout();
    float UsedFontSize();

    void Draw(DrawContext& context) override;

private:
    struct Key {
        std::string text;
        float fontSize, minFontSize, lineSpacing, width, height;
        bool bold, rich, wrap;
        Color color;
        int generation;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey() const;
    TextLayoutResult LayoutAt(float size, float width) const;

    Key mKey{};
    bool mHasLayout = false;
    float mUsedSize = 0;
    TextLayoutResult mLayout;
};
