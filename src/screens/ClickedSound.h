// Gives a button or toggle on the same node its click sound: a click on a
// button, the switch sound when a toggle turns on (turning off is silent). It
// subscribes as soon as it is in the scene, so a tap in the first frame of a new
// screen already sounds; put it on the node after the widget.
#pragma once

#include "platform/core/Component.h"

class ClickedSound : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnButtonClicked();
    static void OnToggleChanged(bool isOn);
    unsigned mToken = 0;
    bool mIsToggle = false;
};
