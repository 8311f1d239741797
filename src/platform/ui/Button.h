// A button: onClick runs when a press that began on it is released on it while
// it is interactable (see PointerTarget.h). It tints its target graphic (the
// first graphic on its node unless set) by state: pressed darker, disabled grey.
#pragma once

#include "platform/backend/Color.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerTarget.h"

class Graphic;

class Button : public PointerTarget {
public:
    Event<> onClick;
    Graphic* targetGraphic = nullptr;
    Color normalTint{255, 255, 255, 255};
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{170, 170, 170, 150};

    void OnPointerClick(const PointerEventData&) override { onClick.Invoke(); }
    void RefreshVisual() override;
};
