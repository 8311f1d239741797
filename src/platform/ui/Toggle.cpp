// Toggle values, clicks and group membership.
// Groups hold plain pointers; toggles leave their group when they are destroyed.
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/ToggleGroup.h"

void Toggle::Awake() { ShowGraphics(); }

void Toggle::RefreshVisual() {
    Selectable::RefreshVisual();
    ShowGraphics();
}

Toggle::~Toggle() { SetGroup(nullptr); }

ToggleGroup* Toggle::Group() const { return mGroupLife.expired() ? nullptr : mGroup; }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group()) old->Leave(this);
    mGroup = group;
    mGroupLife = group ? group->Life() : std::weak_ptr<const void>{};
    if (!group) return;
    group->Join(this);
    if (mIsOn) group->TurnOthersOff(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (mIsOn == on) return;
    mIsOn = on;
    ShowGraphics();
    const auto life = Life();
    if (on)
        if (ToggleGroup* g = Group()) g->TurnOthersOff(this);
    if (notify && !life.expired() && mIsOn == on) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphics() {
    if (graphic) graphic->SetActive(mIsOn);
    if (offGraphic) offGraphic->SetActive(!mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    ToggleGroup* g = Group();
    if (mIsOn && g && !g->allowSwitchOff) return;
    SetIsOn(!mIsOn);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(mToggles.begin(), mToggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : mToggles)
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const auto copy = mToggles;
    for (Toggle* t : copy) t->SetIsOn(false);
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
