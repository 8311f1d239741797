// An on/off switch with a value-changed event, optionally in a ToggleGroup that
// keeps its toggles mutually exclusive.
#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class Node;
class ToggleGroup;

// A click flips it, except that in a group that does not allow switching off,
// clicking the toggle that is on changes nothing. Setting it on inside a group
// first switches the group's other toggles off (each raising its own
// onValueChanged(false)), then raises onValueChanged(true). `graphic` is shown
// while on, `offGraphic` while off (at each change and before each drawing); the
// background tints by state like a button. A toggle is not a Button: it has
// no onClick. Changing the value from code also
// raises the event unless SetIsOnWithoutNotify is used; setting the current
// value raises nothing.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Node* graphic = nullptr;
    Node* offGraphic = nullptr;

    bool IsOn() const { return mIsOn; }
    // True while a click of the pointer is changing the value: listeners that
    // answer the player only (a click sound) tell it from a change made by code.
    bool IsClicking() const { return mClicking; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // Joins `group` (or leaves any group with null). Joining while on switches the
    // group's other toggles off.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const;

    void OnPointerClick(const PointerEventData& data) override;
    void RefreshVisual() override;
    void Awake() override;
    ~Toggle() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphics();

    bool mIsOn = false;
    bool mClicking = false;
    ToggleGroup* mGroup = nullptr;
    std::weak_ptr<const void> mGroupLife;
};
