// The one pointer behaviour that buttons, toggles, sliders and drag handlers
// share: which element a press goes to, and the states a gesture moves through
// (the table above the class).
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"

// A press goes to the first PointerTarget found from the front-most element
// under the pointer up through its parents; that target then gets the rest of
// the gesture, even when the pointer leaves it. "Inside" means the front-most
// element under the pointer is the target's node or lies below it.
//
//   pointer event                 state before     state after  hooks called
//   ----------------------------  ---------------  -----------  ---------------------------
//   down (interactable)           Normal           Pressed      OnPointerDown
//   down (not interactable)       Disabled         Disabled     none
//   move outside                  Pressed          Released     none
//   move back inside              Released         Pressed      none
//   move past the drag threshold  Pressed/Released Dragging     OnBeginDrag, OnDrag  (TakesDrag only)
//   move                          Dragging         Dragging     OnDrag
//   up inside                     Pressed          Normal       OnPointerUp, OnPointerClick
//   up outside                    Released         Normal       OnPointerUp
//   up                            Dragging         Normal       OnEndDrag, OnPointerUp  (no click)
//   cancel                        any pressed one  Normal       OnEndDrag if dragging, OnPointerUp
//
// A click also needs the target to be interactable and active at release time.
// The first drag step carries the whole movement since the press, so a dragged
// item stays under the pointer.
enum class PointerState { Normal, Pressed, Released, Dragging, Disabled };

class PointerTarget : public Component {
public:
    bool interactable = true;
    // Screen pixels a press moves before this element's drag begins; below 0, the
    // canvas's threshold. 0 lets a dragged item follow the pointer from its first move.
    float dragThreshold = -1;

    // Disabled whenever interactable is off and no gesture is running.
    PointerState State() const;

    // Hooks for derived widgets and for screen components deriving from
    // DragHandler; the defaults do nothing.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    // Whether moving the pointer while pressed starts a drag on this element.
    virtual bool TakesDrag() const { return false; }
    // Called before the element's node is drawn, to show the state (tints,
    // handle positions).
    virtual void RefreshVisual() {}

private:
    friend class PointerRouter;
    PointerState mGesture = PointerState::Normal;
};
