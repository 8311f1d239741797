// The base of buttons and toggles: a PointerTarget that shows its state by
// tinting its target graphic (the first graphic on its node unless set):
// pressed darker, disabled grey and faded. A widget whose own graphic is clear
// (a whole row that takes the tap) shows its press with `pressedGraphic`, a
// node shown only while it is pressed.
#pragma once

#include "platform/core/Color.h"
#include "platform/ui/PointerTarget.h"

class Graphic;
class Node;

class Selectable : public PointerTarget {
public:
    Graphic* targetGraphic = nullptr;
    Color normalTint{255, 255, 255, 255};
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{170, 170, 170, 150};
    Node* pressedGraphic = nullptr;

    void RefreshVisual() override;
};
