// Pointer input: one pointer (mouse and touch alike) as a queue (EventQueue.h)
// of press, move, release and cancel events in screen pixels, origin at the
// bottom-left corner, y up.
#pragma once

#include "platform/backend/EventQueue.h"
#include "platform/core/Math.h"

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position;  // screen pixels, y up
};

class PointerQueue : public EventQueue<PointerEvent> {
public:
    static PointerQueue& Main();

    void Down(Vec2 at) { Push({PointerAction::Down, at}); }
    void Move(Vec2 to) { Push({PointerAction::Move, to}); }
    void Up(Vec2 at) { Push({PointerAction::Up, at}); }
    void Cancel() { Push({PointerAction::Cancel, {}}); }
};
