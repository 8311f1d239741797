// Anchor placement, one axis at a time, after the fitted scale.
// Leans on LocalRect for the parent's rect around its pivot.
#include "platform/ui/Anchor.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/RectGeometry.h"

// Works out the fitted scale first, because a pinned axis needs it, then sets size and position
// per axis from the parent's rect as it stands. The parent must therefore be laid out already.
void Anchor::Apply() {
    Node* node = GetNode();
    Node* parent = node ? node->Parent() : nullptr;
    if (!parent) return;
    const LocalRect p = LocalRect::Of(*parent);
    const bool fitted = fitMax > 0 && node->size.y > 0;
    float scale = 1;
    if (fitted) {
        // With height 2340, reserve 420 and node height 1600 this gives 1.2, if the limits allow
        // it. The inner max keeps the clamp's bounds in order when fitMax is below fitMin.
        scale = std::clamp((p.Height() - fitReserve) / node->size.y, fitMin, std::max(fitMin, fitMax));
        node->SetLocalScale({scale, scale, node->LocalScale().z});
    }
    auto axis = [&](bool stretch, float min, float length, float at, float off, float pivot, float& size, float& pos) {
        if (stretch) {
            size = std::max(0.0f, length - 2 * inset);
            pos = min + inset + pivot * size;
        } else if (fitted) {
            // For at 1, pivot 0.5, size 200 and scale 1.5 the pivot moves back by 150, so the
            // scaled far edge meets the parent's edge plus the offset.
            pos = min + at * length + (off + (pivot - at) * size * scale);
        } else {
            pos = min + at * length + off;
        }
    };
    Vec3 position = node->LocalPosition();
    axis(stretchWidth, p.xMin, p.Width(), point.x, offset.x, node->pivot.x, node->size.x, position.x);
    axis(stretchHeight, p.yMin, p.Height(), point.y, offset.y, node->pivot.y, node->size.y, position.y);
    node->SetLocalPosition(position);
}
