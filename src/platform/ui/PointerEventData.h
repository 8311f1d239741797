// What a pointer event tells the element it reaches: where the pointer is and
// how far it moved, in screen pixels (origin bottom-left, y up). Divide by the
// canvas's ScaleFactor() to get canvas units.
#pragma once

#include "platform/core/Math.h"

class Canvas;

struct PointerEventData {
    Vec2 position;       // now
    Vec2 delta;          // since the previous event this element received
    Vec2 pressPosition;  // where the press began
    Canvas* canvas = nullptr;
    // On the end of a gesture: it was cancelled (lost focus, a lost release), not released.
    bool cancelled = false;
};
