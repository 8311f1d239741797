// The process-wide pointer queue.
// Backends and scripts push into it; the canvas takes the events each frame.
#include "platform/backend/PointerQueue.h"

PointerQueue& PointerQueue::Main() {
    static PointerQueue queue;
    return queue;
}

std::vector<PointerEvent> PointerQueue::Take() {
    std::vector<PointerEvent> out;
    out.swap(mEvents);
    return out;
}
