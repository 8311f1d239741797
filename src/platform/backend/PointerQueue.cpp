// The process-wide pointer queue.
// Backends and scripts push into it; the canvas takes the events each frame.
#include "platform/backend/PointerQueue.h"

PointerQueue& PointerQueue::Main() {
    static PointerQueue queue;
    return queue;
}
