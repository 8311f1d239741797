// Hit test of a graphic's rect, rotation and scale included.
// Leans on Node::WorldToLocal, so hit tests and drawing agree on the transform.
#include "platform/ui/Graphic.h"

#include "platform/core/Node.h"

bool Graphic::Contains(Vec2 world) const {
    const Node* node = GetNode();
    if (!node) return false;
    const Vec3 s = node->LossyScale();
    if (s.x == 0 || s.y == 0) return false;  // shrunk to nothing: not there to hit
    const Vec3 local = node->WorldToLocal({world.x, world.y, node->Position().z});
    return LocalRect::Of(*node).Contains({local.x, local.y});
}
