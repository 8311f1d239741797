// Routes the queued pointer events of one canvas to its PointerTargets, following
// the state table in PointerTarget.h. Owned by the canvas; one pointer at a time.
#pragma once

#include <memory>

#include "platform/backend/PointerQueue.h"
#include "platform/ui/PointerTarget.h"

class Canvas;

class PointerRouter {
public:
    void Handle(Canvas& canvas, const PointerEvent& event);
    // Ends the gesture in progress as a cancel.
    void Cancel(Canvas& canvas);
    // The element holding the current gesture, or null.
    PointerTarget* Target() const;

private:
    void Press(Canvas& canvas, Vec2 at);
    void MoveTo(Canvas& canvas, Vec2 to);
    void Release(Canvas& canvas, Vec2 at, bool cancelled);
    bool Inside(Canvas& canvas, Vec2 at) const;
    PointerEventData Data(Canvas& canvas, Vec2 at, Vec2 delta) const;
    bool Alive() const { return mTarget && !mLife.expired(); }

    PointerTarget* mTarget = nullptr;
    std::weak_ptr<const void> mLife;
    bool mDown = false;
    Vec2 mPress, mLast;
};
