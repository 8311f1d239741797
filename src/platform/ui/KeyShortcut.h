// A key (or the window losing focus) that acts like a tap: a shortcut on a
// button's node clicks that button, and raises onPressed either way. The canvas
// hands each queued key event to the shortcuts below it:
//
//   event        goes to                                              when
//   -----------  ---------------------------------------------------  ------------------------------
//   key down     the front-most active shortcut of that key (the      its button, if any, is
//                last in drawing order), and to that one only         interactable; else nothing
//   focus lost   every active shortcut with onFocusLost set, in       the same
//                drawing order
//
// So Escape closes the dialog on top and nothing below it, as a tap would.
#pragma once

#include <optional>

#include "platform/backend/KeyQueue.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class KeyShortcut : public Component {
public:
    std::optional<Key> key;
    // Also pressed when the window loses focus (a pause button).
    bool onFocusLost = false;
    Event<> onPressed;

    // Clicks the button on this node (when interactable) and raises onPressed.
    void Press();
    // Whether the event is one this shortcut answers.
    bool Answers(const KeyEvent& event) const;
};
