// Keeps its toggles mutually exclusive: at most one is on. With allowSwitchOff
// off (the default) a click never turns the one that is on off; code still can.
// The group never switches a toggle on by itself, so all may be off.
#pragma once

#include <vector>

#include "platform/core/Component.h"

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in joining order (one at most).
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const { return mToggles; }

    void OnDestroy() override;

private:
    friend class Toggle;
    void Join(Toggle* toggle);
    void Leave(Toggle* toggle);
    void TurnOthersOff(Toggle* keep);
    std::vector<Toggle*> mToggles;
};
