// The process-wide key queue.
#include "platform/backend/KeyQueue.h"

KeyQueue& KeyQueue::Main() {
    static KeyQueue queue;
    return queue;
}

std::vector<KeyEvent> KeyQueue::Take() {
    std::vector<KeyEvent> out;
    out.swap(mEvents);
    return out;
}
