// A button: onClick runs when a press that began on it is released on it while
// it is interactable (see PointerTarget.h); it tints by state (Selectable).
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData&) override { onClick.Invoke(); }
};
