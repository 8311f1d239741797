// Group membership and the exclusivity of its toggles.
// Handlers run while the group switches toggles off, so it walks a copy.
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(mToggles.begin(), mToggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : mToggles)
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::Join(Toggle* toggle) {
    if (std::find(mToggles.begin(), mToggles.end(), toggle) == mToggles.end()) mToggles.push_back(toggle);
}

void ToggleGroup::Leave(Toggle* toggle) { std::erase(mToggles, toggle); }

void ToggleGroup::TurnOthersOff(Toggle* keep) {
    const auto copy = mToggles;  // handlers may join or leave
    for (Toggle* t : copy)
        if (t != keep && std::find(mToggles.begin(), mToggles.end(), t) != mToggles.end()) t->SetIsOn(false);
}

void ToggleGroup::OnDestroy() {
    // Toggles see the group's life end and forget it; nothing to call on them.
    mToggles.clear();
}
