// A queue of one kind of input event: backends and test scripts push, and the
// canvas takes the queued events whole in the input stage of the next frame,
// oldest first. PointerQueue and KeyQueue are its two kinds, each with the
// pushes of its own events.
#pragma once

#include <vector>

template <typename Event>
class EventQueue {
public:
    void Push(Event event) { mEvents.push_back(event); }

    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<Event> Take() {
        std::vector<Event> out;
        out.swap(mEvents);
        return out;
    }
    bool Empty() const { return mEvents.empty(); }
    void Clear() { mEvents.clear(); }

private:
    std::vector<Event> mEvents;
};
