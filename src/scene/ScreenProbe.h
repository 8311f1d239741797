// Measuring a built screen the way a player sees it: world rects of nodes, the
// extent of a label's laid-out text, what lies behind a point (the plain colour
// pictures drawn before it, composited in drawing order), the contrast of two
// colours as WCAG defines it and the contrast a label needs for its size. The
// screen-look tests walk the screens with it, and the web build's test hook
// reports through it, so that both judge by the same colours of the art.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class Node;
class Text;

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

std::ostream& operator<<(std::ostream& os, const WorldRect& r);

WorldRect RectOf(const Node& node);
// Where the label's lines are drawn: their laid-out size placed in the label's
// rect by its alignment (an unturned label).
WorldRect TextBounds(Text& text);

double Luminance(Color c);
double Contrast(Color a, Color b);
// `top` drawn over an opaque `under`.
Color Over(Color top, Color under);
Color Tinted(Color fill, Color tint);

// Sprites that are white inside, so that the picture shows its colour there.
bool IsWhiteShape(const std::string& sprite);
// Sprites plain inside: the card's light fill (the darker end of its gradient,
// where dark text has the least contrast), and the buttons' faces (the lighter
// top of their gradients, where their white labels have the least).
std::optional<Color> PlainInside(const std::string& sprite);

// The colour at world point `p` just before `target` is drawn: every active
// picture drawn earlier whose rect holds the point, composited in drawing order
// (parents before children, earlier siblings first). Empty when a picture of
// unknown colour (a sprite) shows there and nothing opaque covers it later.
std::optional<Color> BackdropAt(const Node& root, const Node* target, Vec2 p);

// The contrast WCAG asks of text `points` high (CSS pixels, or points of a
// phone's screen): 3:1 for large text (24 or more, or 18.66 bold), else 4.5:1.
double NeededContrast(float points, bool bold);
// The height a label's letters are drawn at in canvas units (its used font
// size times its scale).
float DrawnSize(Text& text);

}  // namespace probe
