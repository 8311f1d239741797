// The drag handling of one picture of the order answer screen. The picture
// follows the pointer from its first move and is drawn above its siblings
// while dragged. On release the hit test under the pointer decides:
//   a slot ("Slot")           the picture takes the slot; a picture resting in
//                             that slot goes to where the dragged one came from,
//                             with its old slot (or none);
//   another picture ("Item")  (over no slot) the two exchange places and slots;
//   nothing of these          the picture goes back to where its drag began.
// Every move after a release is a short glide of _SettleDuration seconds.
// A cancelled drag, and one of a picture that is no longer interactable (the
// answer is given), always goes back.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"

class AnimalDrag;

class MoveItem : public DragHandler {
public:
    // World position of the picture when the current drag began (its resting place).
    Vec3 vector;
    Node* rectTransform = nullptr;
    // The canvas whose scale turns pointer pixels into units; found when null.
    Canvas* mCanvas = nullptr;
    AnimalDrag* _AnimalDrag = nullptr;
    float _SettleDuration = 0.15f;

    void Awake() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    // Every element under a screen point, front-most first.
    std::vector<RaycastHit> GraphicRaycaster(Vec2 pos) const;

    // Places the picture at rest at a world position, at once or with a glide.
    void PlaceAt(Vec3 world, bool glide);
    // Where the picture rests (or glides to).
    Vec3 Home() const { return mHome; }
    bool IsMoving() const { return mGlide.IsActive(); }
    bool IsDragging() const { return State() == PointerState::Dragging; }

private:
    // The sibling picture resting at a world position, other than this one.
    MoveItem* RestingAt(Vec3 world) const;

    Vec3 mHome;
    TweenHandle mGlide;
};
