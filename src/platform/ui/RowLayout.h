// Lays the active children of its node out in one centred row, `spacing` apart
// between rects, in child order; a row wider than the node's rect is scaled
// down to fit it. The canvas applies row layouts with the anchors, so children
// added in a frame have their places from the next frame's input stage on (or
// at once through Apply()).
#pragma once

#include "platform/core/Component.h"

class RowLayout final : public Component {
public:
    float spacing = 0;

    void Apply();
    // The scale the children were last given (1 when the row fits).
    float ChildScale() const { return mScale; }

private:
    float mScale = 1;
};
