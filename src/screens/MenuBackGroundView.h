// The menu's moving sky: a cloud that drifts from just beyond the right edge of
// the screen to just beyond the left one in 120 s and starts again, and a sun
// that turns half a turn in 300 s and starts again. Both end with their nodes.
#pragma once

#include "platform/core/Component.h"

class Node;

class MenuBackGroundView : public Component {
public:
    Node* _Sun = nullptr;
    Node* _Could = nullptr;

    void Start() override;
    void CouldMove();
    void SunRotato();
};
