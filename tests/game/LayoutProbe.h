// Measuring a built screen the way a player sees it: world rects of nodes, the
// extent of a label's laid-out text, what lies behind a point (the plain colour
// pictures drawn before it, composited in drawing order) and the contrast of two
// colours as WCAG defines it.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace probe {

struct WorldRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Holds(const WorldRect& o, float slack = 0.5f) const {
        return o.xMin >= xMin - slack && o.xMax <= xMax + slack && o.yMin >= yMin - slack && o.yMax <= yMax + slack;
    }
    bool Overlaps(const WorldRect& o) const { return o.xMin < xMax && o.xMax > xMin && o.yMin < yMax && o.yMax > yMin; }
    bool Holds(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
};

inline std::ostream& operator<<(std::ostream& os, const WorldRect& r) {
    return os << "[" << r.xMin << ".." << r.xMax << " x " << r.yMin << ".." << r.yMax << "]";
}

inline WorldRect RectOf(const Node& node) {
    const LocalRect r = LocalRect::Of(node);
    const NodeFrame f = NodeFrame::Of(node);
    WorldRect w{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 c : {Vec2{r.xMin, r.yMin}, Vec2{r.xMax, r.yMin}, Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax}}) {
        const Vec2 p = f.ToWorld(c);
        w = {std::min(w.xMin, p.x), std::min(w.yMin, p.y), std::max(w.xMax, p.x), std::max(w.yMax, p.y)};
    }
    return w;
}

// Where the label's lines are drawn: their laid-out size placed in the label's
// rect by its alignment (an unturned label).
inline WorldRect TextBounds(Text& text) {
    const TextLayoutResult& layout = text.Layout();
    const WorldRect box = RectOf(*text.GetNode());
    const Vec3 scale = text.GetNode()->LossyScale();
    const float w = layout.width * scale.x, h = layout.height * scale.y;
    const int align = static_cast<int>(text.alignment);
    const int column = align % 3, row = align / 3;  // left, centre, right; upper, middle, lower
    const float x0 = column == 0 ? box.xMin : column == 1 ? box.Center().x - w / 2 : box.xMax - w;
    const float y1 = row == 0 ? box.yMax : row == 1 ? box.Center().y + h / 2 : box.yMin + h;
    return {x0, y1 - h, x0 + w, y1};
}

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

inline double Channel(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
inline double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` drawn over an opaque `under`.
inline Color Over(Color top, Color under) {
    const double a = top.a / 255.0;
    auto mix = [a](uint8_t t, uint8_t u) { return static_cast<uint8_t>(std::lround(t * a + u * (1 - a))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

// Sprites that are white inside, so that the picture shows its colour there.
inline bool IsWhiteShape(const std::string& sprite) { return sprite == "Textures/UI/Pill"; }
// Sprites plain inside: the card's light fill (the darker end of its gradient,
// where dark text has the least contrast), and the buttons' faces (the lighter
// top of their gradients, where their white labels have the least).
inline std::optional<Color> PlainInside(const std::string& sprite) {
    if (sprite == "Textures/UI/Panel") return Color::Hex("#fff3d9ff");
    if (sprite == "Textures/UI/Button_Green") return Color::Hex("#3f9e35ff");
    if (sprite == "Textures/UI/Button_Orange") return Color::Hex("#dc760aff");
    if (sprite == "Textures/UI/Button_Blue") return Color::Hex("#2f86dcff");
    if (sprite == "Textures/UI/Button_Gray") return Color::Hex("#8a8a8aff");
    return std::nullopt;
}
inline Color Tinted(Color fill, Color tint) {
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a * b / 255.0)); };
    return {mul(fill.r, tint.r), mul(fill.g, tint.g), mul(fill.b, tint.b), mul(fill.a, tint.a)};
}

// The colour at world point `p` just before `target` is drawn: every active
// picture drawn earlier whose rect holds the point, composited in drawing order
// (parents before children, earlier siblings first). Empty when a picture of
// unknown colour (a sprite) shows there and nothing opaque covers it later.
inline std::optional<Color> BackdropAt(const Node& root, const Node* target, Vec2 p) {
    std::optional<Color> colour = Color{0, 0, 0, 255};  // the cleared screen
    bool done = false;
    auto visit = [&](auto&& self, const Node& node) -> void {
        if (done) return;
        if (&node == target) {
            done = true;
            return;
        }
        if (!node.ActiveSelf()) return;
        if (const Image* image = node.GetComponent<Image>(); image && image->enabled && RectOf(node).Holds(p)) {
            const std::optional<Color> inside = PlainInside(image->sprite);
            const Color c = inside ? Tinted(*inside, image->DrawColor()) : image->DrawColor();
            if (image->sprite.empty() || IsWhiteShape(image->sprite) || inside) {
                if (c.a == 255) colour = c;
                else if (colour && c.a > 0) colour = Over(c, *colour);
            } else if (c.a > 0) {
                colour.reset();
            }
        }
        for (const auto& child : node.Children()) self(self, *child);
    };
    visit(visit, root);
    return colour;
}

}  // namespace probe
