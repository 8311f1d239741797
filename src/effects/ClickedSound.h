// Gives a button or toggle on the same node its click sound: a click on a
// button, the switch sound when a click turns a toggle on (turning off is
// silent, and so is a toggle switched on by code, as the menu does with the
// saved start level). It
// subscribes as soon as it is in the scene, so a tap in the first frame of a new
// screen already sounds; put it on the node after the widget.
#pragma once

#include "platform/core/Component.h"

class Toggle;

class ClickedSound : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    static void OnButtonClicked();
    void OnToggleChanged(bool isOn);
    unsigned mToken = 0;
    Toggle* mToggle = nullptr;
};
