// Keeps a node placed against its parent's rect whatever shape the screen has:
// pinned to a point of the parent's rect, or stretched over it along an axis.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Pinned: the node's pivot sits at `point` of the parent's rect (0..1 each way,
// y up, so (0.5, 1) is the middle of the top edge) plus `offset`. Stretched: the
// node covers the parent along that axis, `inset` in from both edges. The canvas
// applies anchors before input and before drawing, parents first; an anchored
// node's position is the anchor's to set, so move its children instead.
class Anchor final : public Component {
public:
    Vec2 point{0.5f, 0.5f};
    Vec2 offset;
    bool stretchWidth = false;
    bool stretchHeight = false;
    float inset = 0;

    void Apply();
};
