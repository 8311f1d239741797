// A key shortcut's press: the button on its node, then its own event.
#include "platform/ui/KeyShortcut.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"

void KeyShortcut::Press() {
    if (Button* button = GetNode()->GetComponent<Button>()) {
        if (!button->interactable || !button->enabled) return;
        button->onClick.Invoke();
    }
    onPressed.Invoke();
}

bool KeyShortcut::Answers(const KeyEvent& event) const {
    if (event.action == KeyAction::FocusLost) return onFocusLost;
    return key && *key == event.key;
}
