// Input besides the pointer: keys pressed and the window losing focus, queued
// as the pointer's events are. Backends and test scripts push; the canvas takes
// the queued events in the input stage of the next frame, after the pointer's,
// and hands them to its key shortcuts (KeyShortcut.h).
#pragma once

#include <vector>

#include "platform/core/Key.h"

enum class KeyAction {
    Down,       // a key went down (repeats of a held key are not queued)
    FocusLost,  // the window stopped taking input (another window, a hidden page)
};

struct KeyEvent {
    KeyAction action = KeyAction::Down;
    Key key = Key::Escape;  // for Down
};

class KeyQueue {
public:
    static KeyQueue& Main();

    void Down(Key key) { mEvents.push_back({KeyAction::Down, key}); }
    void FocusLost() { mEvents.push_back({KeyAction::FocusLost, Key::Escape}); }

    // The queued events, oldest first; the queue is empty afterwards.
    std::vector<KeyEvent> Take();
    bool Empty() const { return mEvents.empty(); }
    void Clear() { mEvents.clear(); }

private:
    std::vector<KeyEvent> mEvents;
};
