// Text layout caching, shrink to fit, and drawing each run as a texture of white
// text tinted with the run's colour.
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/core/Node.h"

// Lays the text out at a font size that fits, then draws each run as a textured quad. Draw calls
// Layout first, which builds a fresh Key and lays out again only when it differs from the stored
// one. Layout also sets mUsedSize, so it has to run before that is read. Any new setting that
// affects the layout must join the key, or old lines would go on being drawn.
Text::Key Text::MakeKey() const {
    const Vec2 s = GetNode() ? GetNode()->size : Vec2{};
    // The generation is part of the key because widths come from the installed backend's measure.
    // Alignment and tint are left out, as Draw applies them afresh.
    return {text, fontSize, minFontSize, lineSpacing, s.x, s.y, bold, richText, wrap, color, Backend::Generation()};
}

TextLayoutResult Text::LayoutAt(float size, float width) const {
    TextLayout::Options o;
    o.fontSize = size;
    o.bold = bold;
    o.rich = richText;
    o.color = color;
    o.maxWidth = width;
    o.lineSpacing = lineSpacing;
    return TextLayout::Run(text, o, Backend::Text());
}

const TextLayoutResult& Text::Layout() {
    const Key key = MakeKey();
    if (mHasLayout && key == mKey) return mLayout;
    mKey = key;
    mHasLayout = true;
    const float width = wrap && key.width > 0 ? key.width : 0;  // a label without a width keeps one line
    float size = std::max(1.0f, fontSize);
    mLayout = LayoutAt(size, width);
    if (minFontSize > 0) {
        auto fits = [&] { return mLayout.height <= key.height + 0.5f && mLayout.width <= key.width + 0.5f; };
        while (!fits() && size > minFontSize) {
            // Shrinks by 5 percent but at least 1 unit a step: 48, 45.6, 43.32 and so on. Reaching
            // minFontSize ends the loop even if the text still does not fit.
            size = std::max(minFontSize, size - std::max(1.0f, size * 0.05f));
            mLayout = LayoutAt(size, width);
        }
    }
    mUsedSize = size;
    return mLayout;
}

float Text::UsedFontSize() {
    Layout();
    return mUsedSize;
}

void Text::Draw(DrawContext& context) {
    const TextLayoutResult& layout = Layout();
    if (layout.lines.empty()) return;
    const Node& node = *GetNode();
    const LocalRect r = LocalRect::Of(node);
    const NodeFrame frame = NodeFrame::Of(node);
    // Relies on TextAlign listing three columns per row from the top: MiddleRight is 5, so column
    // 2, row 1.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float top = row == 0 ? r.yMax : row == 1 ? r.Center().y + layout.height * 0.5f : r.yMin + layout.height;

    // Text is rasterised at the size it appears on screen, so it stays sharp when scaled.
    const float worldScale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    const int pixels = static_cast<int>(std::lround(mUsedSize * context.scale * worldScale));
    if (pixels < 1) return;
    // Dividing by the capped pixel size keeps the quad at its full size when the texture is held
    // to 512: size 48 at 96 pixels gives 0.5 units per pixel.
    const float unitsPerPixel = mUsedSize / static_cast<float>(std::min(pixels, 512));
    const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    const Color tintColor = tint;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const float left = column == 0 ? r.xMin : column == 1 ? r.Center().x - line.width * 0.5f : r.xMax - line.width;
        const float lineTop = top - layout.lineHeight * static_cast<float>(i);
        for (const TextRun& run : line.runs) {
            const TextureInfo t = context.renderer.TextTexture(run.text, std::min(pixels, 512), bold);
            if (!t.Valid()) continue;
            const float w = t.width * unitsPerPixel, h = t.height * unitsPerPixel;
            const float y0 = lineTop - (layout.lineHeight - h) * 0.5f;
            std::array<Vec2, 4> corners = context.Corners(frame, {left + run.x, y0 - h, left + run.x + w, y0});
            if (!frame.Rotated()) {
                // Whole pixels keep unscaled glyphs crisp.
                const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
                // One shift for all four corners moves the quad without stretching it.
                for (Vec2& c : corners) c = c + snap;
            }
            context.list.AddQuad(t.id, corners, uv, run.color * tintColor);
        }
    }
}
