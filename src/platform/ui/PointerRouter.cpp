// Press, move, release and cancel handling; every hook may destroy its target,
// so the target's life is checked after each one.
#include "platform/ui/PointerRouter.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"

namespace {
// Climbs from the hit node to `stop`, which is itself searched. Disabled targets are passed over,
// but one that is not interactable is returned, so it absorbs the press instead of letting a
// parent have it.
PointerTarget* TargetOf(Node* node, const Node* stop) {
    for (Node* n = node; n; n = n->Parent()) {
        for (const auto& c : n->Components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->enabled) return t;
        if (n == stop) break;
    }
    return nullptr;
}
}  // namespace

PointerTarget* PointerRouter::Target() const { return Alive() ? mTarget : nullptr; }

PointerEventData PointerRouter::Data(Canvas& canvas, Vec2 at, Vec2 delta) const {
    return {at, delta, mPress, &canvas};
}

// Only the front-most hit counts, so an element covering the target makes the point outside even
// within the target's own rect.
bool PointerRouter::Inside(Canvas& canvas, Vec2 at) const {
    const auto hits = canvas.Raycast(at);
    if (hits.empty() || !Alive()) return false;
    for (const Node* n = hits.front().node; n; n = n->Parent())
        if (n == mTarget->GetNode()) return true;
    return false;
}

void PointerRouter::Handle(Canvas& canvas, const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Down: Press(canvas, event.position); break;
        case PointerAction::Move: MoveTo(canvas, event.position); break;
        case PointerAction::Up: Release(canvas, event.position, false); break;
        case PointerAction::Cancel: Cancel(canvas); break;
    }
}

void PointerRouter::Cancel(Canvas& canvas) {
    if (mDown) Release(canvas, mLast, true);
}

void PointerRouter::Press(Canvas& canvas, Vec2 at) {
    if (mDown) Release(canvas, mLast, true);  // a lost release: the old gesture ends
    // Set even when nothing is hit, so a press on empty space is still ended by its own release.
    mDown = true;
    mPress = mLast = at;
    mTarget = nullptr;
    const auto hits = canvas.Raycast(at);
    if (hits.empty()) return;
    PointerTarget* target = TargetOf(hits.front().node, canvas.GetNode());
    if (!target || !target->interactable || !target->IsActiveAndEnabled()) return;
    mTarget = target;
    // Taken before the first hook runs, because Alive() relies on it to notice that a hook
    // destroyed the target.
    mLife = target->Life();
    target->mGesture = PointerState::Pressed;
    target->OnPointerDown(Data(canvas, at, {}));
}

void PointerRouter::MoveTo(Canvas& canvas, Vec2 to) {
    const Vec2 delta = to - mLast;
    // Updated before the early return, since Cancel and a lost release end the gesture at mLast.
    mLast = to;
    if (!mDown || !Alive()) return;
    PointerTarget* t = mTarget;
    if (t->mGesture == PointerState::Dragging) {
        t->OnDrag(Data(canvas, to, delta));
        return;
    }
    const Vec2 moved = to - mPress;
    const float distance = std::hypot(moved.x, moved.y);
    const float threshold = t->dragThreshold >= 0 ? t->dragThreshold : canvas.dragThreshold;
    // The distance > 0 test keeps a threshold of 0 from starting a drag on a move that goes
    // nowhere. With a threshold of 10, a move from the press by (6, 8) is exactly 10 long and
    // starts one.
    if (t->TakesDrag() && distance > 0 && distance >= threshold) {
        t->mGesture = PointerState::Dragging;
        // Both hooks get the same whole movement, so a listener that adds up delta should do so in
        // only one of them.
        t->OnBeginDrag(Data(canvas, to, moved));
        if (Alive()) t->OnDrag(Data(canvas, to, moved));
        return;
    }
    t->mGesture = Inside(canvas, to) ? PointerState::Pressed : PointerState::Released;
}

void PointerRouter::Release(Canvas& canvas, Vec2 at, bool cancelled) {
    if (!mDown) return;
    // A release at a new position is first played as a move. If that passes the threshold on a
    // target that takes drags, the drag begins and ends here and no click follows.
    if (!cancelled && !(at == mLast)) MoveTo(canvas, at);
    // Cleared after MoveTo, which needs it set, and before the hooks below, so a Cancel called
    // from one of them returns at once.
    mDown = false;
    if (!Alive()) return;
    PointerTarget* t = mTarget;
    const bool dragged = t->mGesture == PointerState::Dragging;
    // Decided before the hooks, which may move or hide nodes; whether the target can still be
    // clicked is checked again after them.
    const bool click = !cancelled && !dragged && Inside(canvas, at);
    t->mGesture = PointerState::Normal;
    PointerEventData data = Data(canvas, at, {});
    data.cancelled = cancelled;
    if (dragged) t->OnEndDrag(data);
    if (Alive()) t->OnPointerUp(data);
    if (click && Alive() && t->interactable && t->IsActiveAndEnabled()) t->OnPointerClick(data);
    mTarget = nullptr;
}
