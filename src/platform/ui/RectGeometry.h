// Geometry of a node's rect: the rect in the node's own space (its pivot at the
// origin, y up) and the node's world frame, computed once so that many points
// can be mapped the way Node::LocalToWorld maps one.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Node.h"

struct LocalRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    static LocalRect Of(const Node& node) {
        const float x0 = -node.pivot.x * node.size.x, y0 = -node.pivot.y * node.size.y;
        return {x0, y0, x0 + node.size.x, y0 + node.size.y};
    }
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    // Edges count as inside; an empty rect holds nothing.
    bool Contains(Vec2 p) const {
        return Width() > 0 && Height() > 0 && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
};

struct NodeFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    float cos = 1, sin = 0;

    static NodeFrame Of(const Node& node) {
        const Node::WorldFrame w = node.WorldTransform();
        return {{w.position.x, w.position.y}, {w.scale.x, w.scale.y}, w.cos, w.sin};
    }
    Vec2 ToWorld(Vec2 local) const {
        const Vec2 v{local.x * scale.x, local.y * scale.y};
        return {origin.x + v.x * cos - v.y * sin, origin.y + v.x * sin + v.y * cos};
    }
    bool Rotated() const { return sin != 0; }
};
