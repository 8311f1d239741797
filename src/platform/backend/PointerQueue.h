// Pointer input: one pointer (mouse and touch alike) as a queue of press, move,
// release and cancel events in screen pixels, origin at the bottom-left corner,
// y up. Backends and test scripts push; the canvas takes the queued events in
// the input stage of the next frame, in order.
#pragma once

#include <vector>

#include "platform/core/Math.h"

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vec2 position;  // screen pixels, y up
};

class PointerQueue {
public:
    static PointerQueue& Main();

    void Push(PointerEvent event) { mEvents.push_back(event); }
    void Down(Vec2 at) { Push({PointerAction::Down, at}); }
    void Move(Vec2 to) { Push({PointerAction::Move, to}); }
    void Up(Vec2 at) { Push({PointerAction::Up, at}); }
    void Cancel() { Push({PointerAction::Cancel, {}}); }

    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<PointerEvent> Take();
    bool Empty() const { return mEvents.empty(); }
    void Clear() { mEvents.clear(); }

private:
    std::vector<PointerEvent> mEvents;
};
