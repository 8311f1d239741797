// Toggle values, clicks and group membership.
// Groups hold plain pointers; toggles leave their group when they are destroyed.
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/ToggleGroup.h"  // for switching the group's others off

// Keeps an on/off value in step with its two graphics and has its group turn the others off when
// it goes on. Clicks and both setters end in Set. The group is reached through Group, which gives
// null once the group's life token has expired.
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
    // The group call above may end this toggle's life or switch it back, so the token is tested
    // before any member is read.
    if (notify && !life.expired() && mIsOn == on) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphics() {
    if (graphic) graphic->SetActive(mIsOn);
    if (offGraphic) offGraphic->SetActive(!mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    ToggleGroup* g = Group();
    // Only clicks are held to this rule; SetIsOn(false) still switches off.
    if (mIsOn && g && !g->allowSwitchOff) return;
    const auto life = Life();
    mClicking = true;
    SetIsOn(!mIsOn);
    if (!life.expired()) mClicking = false;
}
