// The base of buttons and toggles: a PointerTarget that shows its state by
// tinting its target graphic (the first graphic on its node unless set):
// pressed darker, disabled grey and faded.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/PointerTarget.h"

class Graphic;

class Selectable : public PointerTarget {
public:
    Graphic* targetGraphic = nullptr;
    Color normalTint{255, 255, 255, 255};
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{170, 170, 170, 150};

    void RefreshVisual() override;
};
