// The route line's points and its growth.
#include "field/PathView.h"

#include "config/GameDefine.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/ui/Polyline.h"

void PathView::SetData(Vec3 beginPos, Vec3 endPos, bool isWithAnimation) {
    Node* node = GetNode();
    // Both ends are taken in the line's space as it was placed, before it is moved home.
    const Vec3 beginLocal = node->WorldToLocal(beginPos);
    const Vec3 endLocal = node->WorldToLocal(endPos);
    const Vec2 from{beginLocal.x, beginLocal.y};
    SetPoints(from, from);
    node->SetLocalPosition({0, 0, 0});
    if (!isWithAnimation) {
        SetPoints(from, {endLocal.x, endLocal.y});
        return;
    }
    // Bound to the line, so that a line removed while it grows stops growing.
    Tween::Value(node, beginLocal, endLocal, GameDefine::AnimalMoveDuration,
                 [this, from](Vec3 tip) { SetPoints(from, {tip.x, tip.y}); })
        .SetEase(Ease::Linear);
}

void PathView::SetPoints(Vec2 from, Vec2 to) {
    for (Polyline* line : {_OutlineRenderer, _UILineRenderer}) {
        if (!line) continue;
        line->Points = {from, to};
        line->SetVerticesDirty();
    }
}
