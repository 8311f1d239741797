// The process-wide key queue.
#include "platform/backend/KeyQueue.h"

KeyQueue& KeyQueue::Main() {
    static KeyQueue queue;
    return queue;
}
