// One route drawn as a straight line on a polyline graphic, either whole at
// once or growing from its start to its end in step with an animal's walk
// (the same duration, linear). An optional second polyline under the line
// follows the same points: drawn wider in a dark colour, it outlines the line
// so that crossing routes stay apart.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Polyline;

class PathView : public Component {
public:
    Polyline* _UILineRenderer = nullptr;
    // The outline under the line, on a node with the same space; may be null.
    Polyline* _OutlineRenderer = nullptr;

    // Two world positions; called once, right after the line is made under its parent.
    void SetData(Vec3 beginPos, Vec3 endPos, bool isWithAnimation);

private:
    void SetPoints(Vec2 from, Vec2 to);
};
