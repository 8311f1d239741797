// Keeps a node placed against its parent's rect whatever shape the screen has:
// pinned to a point of the parent's rect, or stretched over it along an axis,
// and optionally scaled to the parent's height.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Pinned: the node's pivot sits at `point` of the parent's rect (0..1 each way,
// y up, so (0.5, 1) is the middle of the top edge) plus `offset`. Stretched: the
// node covers the parent along that axis, `inset` in from both edges. The canvas
// applies anchors before input and before drawing, parents first; an anchored
// node's position is the anchor's to set, so move its children instead.
//
// Fitted (`fitMax` above zero): the node takes the uniform scale (parent height
// - `fitReserve`) / node height, kept within `fitMin`..`fitMax`, and a pinned
// node is placed by the point of its own scaled rect at `point` instead of its
// pivot, so that it grows away from the edge it is pinned to. A tall screen
// gives the extra height to it while the reference screen keeps its scale.
class Anchor final : public Component {
public:
    Vec2 point{0.5f, 0.5f};
    Vec2 offset;
    bool stretchWidth = false;
    bool stretchHeight = false;
    float inset = 0;
    float fitReserve = 0;
    float fitMin = 1;
    float fitMax = 0;

    void Apply();
};
