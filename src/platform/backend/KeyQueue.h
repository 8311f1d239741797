// Input besides the pointer: keys pressed and the window losing focus, queued
// as the pointer's events are (EventQueue.h). The canvas takes them after the
// pointer's and hands them to its key shortcuts (KeyShortcut.h).
#pragma once

#include "platform/backend/EventQueue.h"
#include "platform/core/Key.h"

enum class KeyAction {
    Down,       // a key went down (repeats of a held key are not queued)
    FocusLost,  // the window stopped taking input (another window, a hidden page)
};

struct KeyEvent {
    KeyAction action = KeyAction::Down;
    Key key = Key::Escape;  // for Down
};

class KeyQueue : public EventQueue<KeyEvent> {
public:
    static KeyQueue& Main();

    void Down(Key key) { Push({KeyAction::Down, key}); }
    void FocusLost() { Push({KeyAction::FocusLost, Key::Escape}); }
};
