// A line graphic through a list of points in the node's own space (absolute
// local units, y up), drawn as straight segments `thickness` wide with round
// joins. The drawing is rebuilt from Points when it is first drawn and after
// each SetVerticesDirty(): replace Points, then ask for the rebuild. Not a hit
// test target unless raycastTarget is set again (its rect is then what counts).
#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

class Polyline : public Graphic {
public:
    std::vector<Vec2> Points;
    float thickness = 12;
    bool roundCaps = false;

    Polyline() { raycastTarget = false; }
    void SetVerticesDirty() { mDirty = true; }
    // The points as last rebuilt.
    const std::vector<Vec2>& DrawnPoints() const { return mDrawn; }

    void Draw(DrawContext& context) override;

private:
    void Rebuild();
    bool mDirty = true;
    std::vector<Vec2> mDrawn;
    std::vector<Vec2> mTriangles;  // local space, three per triangle
};
