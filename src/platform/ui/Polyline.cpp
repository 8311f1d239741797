// Segment quads and round joins built in local space, mapped to the screen on
// every draw (so moving the node needs no rebuild).
#include "platform/ui/Polyline.h"

#include <cmath>

#include "platform/core/Node.h"

namespace {
// Appends a fan of 12 triangles, 36 points, around c.
void Disc(std::vector<Vec2>& out, Vec2 c, float r) {
    constexpr int kSides = 12;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * i / kSides, a1 = 6.2831853f * (i + 1) / kSides;
        out.push_back(c);
        out.push_back({c.x + r * std::cos(a0), c.y + r * std::sin(a0)});
        out.push_back({c.x + r * std::cos(a1), c.y + r * std::sin(a1)});
    }
}
}  // namespace

void Polyline::Rebuild() {
    mDirty = false;
    // A copy, so later edits to Points neither change the drawing nor DrawnPoints() until the next
    // rebuild.
    mDrawn = Points;
    mTriangles.clear();
    const float half = thickness * 0.5f;
    if (half <= 0) return;
    // Written as i + 1 < size so that an empty list does not wrap below zero.
    for (size_t i = 0; i + 1 < mDrawn.size(); ++i) {
        const Vec2 a = mDrawn[i], b = mDrawn[i + 1];
        const Vec2 d = b - a;
        const float len = std::hypot(d.x, d.y);
        // Repeated points have no direction, and dividing by their length would fail.
        if (len <= 0) continue;
        // The segment's direction turned a quarter left, half a thickness long. From (0, 0) to
        // (10, 0) at thickness 4, n is (0, 2) and the quad spans y from -2 to 2.
        const Vec2 n{-d.y / len * half, d.x / len * half};
        const Vec2 q[4] = {a + n, b + n, b - n, a - n};
        for (int k : {0, 1, 2, 0, 2, 3}) mTriangles.push_back(q[k]);
        // True when another point follows b, which then needs a disc to fill the gap at the bend.
        const bool inner = i + 1 + 1 < mDrawn.size();
        if (inner || roundCaps) Disc(mTriangles, b, half);
        if (i == 0 && roundCaps) Disc(mTriangles, a, half);
    }
}

void Polyline::Draw(DrawContext& context) {
    if (mDirty) Rebuild();
    if (mTriangles.empty()) return;
    const NodeFrame frame = NodeFrame::Of(*GetNode());
    const Color c = DrawColor();
    for (size_t i = 0; i + 2 < mTriangles.size(); i += 3)
        context.list.AddTriangle(context.ToScreen(frame.ToWorld(mTriangles[i])),
                                 context.ToScreen(frame.ToWorld(mTriangles[i + 1])),
                                 context.ToScreen(frame.ToWorld(mTriangles[i + 2])), c);
}
