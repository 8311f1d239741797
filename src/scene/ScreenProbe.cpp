// The screen probe's geometry, colour arithmetic and the drawing-order walk.
// The plain colours are those assets/tools/make_art.py paints the UI sprites with.
#include "scene/ScreenProbe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"
#include "scene/Theme.h"

namespace probe {

// Measures a built screen from its node tree: rects and text extents in world units, colours
// behind a point, and contrast figures. RectOf underlies both TextBounds and BackdropAt.
// BackdropAt walks the tree in drawing order and combines what it meets through PlainInside,
// Tinted and Over, and its result can go into Contrast to be compared with NeededContrast. No
// state is kept between calls.
std::ostream& operator<<(std::ostream& os, const WorldRect& r) {
    return os << "[" << r.xMin << ".." << r.xMax << " x " << r.yMin << ".." << r.yMax << "]";
}

WorldRect RectOf(const Node& node) {
    const LocalRect r = LocalRect::Of(node);
    const NodeFrame f = NodeFrame::Of(node);
    // Starts inside out, so the first corner sets all four sides. All corners are needed because
    // turning can make any of them the outermost; a turned node gets the upright box around it.
    WorldRect w{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 c : {Vec2{r.xMin, r.yMin}, Vec2{r.xMax, r.yMin}, Vec2{r.xMin, r.yMax}, Vec2{r.xMax, r.yMax}}) {
        const Vec2 p = f.ToWorld(c);
        w = {std::min(w.xMin, p.x), std::min(w.yMin, p.y), std::max(w.xMax, p.x), std::max(w.yMax, p.y)};
    }
    return w;
}

WorldRect TextBounds(Text& text) {
    const TextLayoutResult& layout = text.Layout();
    const WorldRect box = RectOf(*text.GetNode());
    const Vec3 scale = text.GetNode()->LossyScale();
    const float w = layout.width * scale.x, h = layout.height * scale.y;
    const int align = static_cast<int>(text.alignment);
    // Relies on the alignment enum running row by row in threes: value 5 gives column 2 and row 1,
    // which is right, middle. Reordering the enum would misplace the bounds.
    const int column = align % 3, row = align / 3;  // left, centre, right; upper, middle, lower
    const float x0 = column == 0 ? box.xMin : column == 1 ? box.Center().x - w / 2 : box.xMax - w;
    const float y1 = row == 0 ? box.yMax : row == 1 ? box.Center().y + h / 2 : box.yMin + h;
    return {x0, y1 - h, x0 + w, y1};
}

namespace {
double Channel(uint8_t v) {
    const double c = v / 255.0;
    // Undoes the sRGB curve, since luminance must be summed from linear light; near black the
    // curve is a straight line.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so argument order does not matter and the ratio is at least
    // 1. White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(Color top, Color under) {
    const double a = top.a / 255.0;
    auto mix = [a](uint8_t t, uint8_t u) { return static_cast<uint8_t>(std::lround(t * a + u * (1 - a))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

Color Tinted(Color fill, Color tint) {
    // A tint channel of 255 leaves the fill as it is; two alphas of 128 multiply to 64.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a * b / 255.0)); };
    return {mul(fill.r, tint.r), mul(fill.g, tint.g), mul(fill.b, tint.b), mul(fill.a, tint.a)};
}

bool IsWhiteShape(const std::string& sprite) { return sprite == "Textures/UI/Pill"; }

std::optional<Color> PlainInside(const std::string& sprite) {
    if (sprite == "Textures/UI/Panel") return Color::Hex("#fff3d9ff");
    if (sprite == Theme::kButtonGreen) return Color::Hex("#3f9e35ff");
    if (sprite == Theme::kButtonOrange) return Color::Hex("#dc760aff");
    if (sprite == Theme::kButtonBlue) return Color::Hex("#2f86dcff");
    if (sprite == Theme::kButtonGray) return Color::Hex("#8a8a8aff");
    return std::nullopt;
}

std::optional<Color> BackdropAt(const Node& root, const Node* target, Vec2 p) {
    // An empty value means the colour is unknown at this stage of the walk.
    std::optional<Color> colour = Color{0, 0, 0, 255};  // the cleared screen
    bool done = false;
    auto visit = [&](auto&& self, const Node& node) -> void {
        if (done) return;
        // Tested before the active check, so even an inactive target ends the walk if its parents
        // are active. The target's own picture and children are left out. A null target never
        // matches, so the whole tree is composited.
        if (&node == target) {
            done = true;
            return;
        }
        // Skips the children too, while a disabled picture on an active node still lets its
        // children be visited.
        if (!node.ActiveSelf()) return;
        if (const Image* image = node.GetComponent<Image>(); image && image->enabled && RectOf(node).Holds(p)) {
            const std::optional<Color> inside = PlainInside(image->sprite);
            const Color c = inside ? Tinted(*inside, image->DrawColor()) : image->DrawColor();
            if (image->sprite.empty() || IsWhiteShape(image->sprite) || inside) {
                // An opaque plain colour makes an unknown backdrop known again. A translucent one
                // is blended only over a known colour, and full transparency changes nothing.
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

double NeededContrast(float points, bool bold) {
    // At 20 points, bold text needs 3.0 and regular text 4.5.
    const bool large = points >= 24.0f || (bold && points >= 18.66f);
    return large ? 3.0 : 4.5;
}

// The absolute value keeps the size positive for a label flipped by a negative scale.
float DrawnSize(Text& text) { return text.UsedFontSize() * std::abs(text.GetNode()->LossyScale().y); }

}  // namespace probe
