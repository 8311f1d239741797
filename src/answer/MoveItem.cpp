// Following the pointer, and the drop: which picture and slot lie under the
// pointer, the exchange of places and slots, and the glides that end a drop.
#include "answer/MoveItem.h"

#include <cmath>

#include "answer/AnimalDrag.h"
#include "answer/AnimalSolt.h"
#include "platform/core/Node.h"

namespace {
// Resting places closer than this (canvas units) are the same place.
constexpr float kSamePlace = 1.0f;

bool SamePlace(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) < kSamePlace; }
}  // namespace

void MoveItem::Awake() {
    if (!rectTransform) rectTransform = GetNode();
    mHome = rectTransform->Position();
}

void MoveItem::PlaceAt(Vec3 world, bool glide) {
    mGlide.Kill();
    mHome = world;
    if (glide && _SettleDuration > 0) mGlide = Tween::Move(rectTransform, world, _SettleDuration);
    else rectTransform->SetPosition(world);
}

void MoveItem::OnBeginDrag(const PointerEventData& data) {
    // Taken up mid-glide, the picture still belongs where it was going.
    mGlide.Kill();
    vector = mHome;
    DragHandler::OnBeginDrag(data);
}

void MoveItem::OnDrag(const PointerEventData& data) {
    Canvas* canvas = mCanvas ? mCanvas : data.canvas;
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    const Vec3 at = rectTransform->Position();
    rectTransform->SetPosition({at.x + data.delta.x / k, at.y + data.delta.y / k, at.z});
    rectTransform->SetAsLastSibling();
    DragHandler::OnDrag(data);
}

std::vector<RaycastHit> MoveItem::GraphicRaycaster(Vec2 pos) const {
    const Canvas* canvas = mCanvas ? mCanvas : Canvas::Of(GetNode());
    return canvas ? canvas->Raycast(pos) : std::vector<RaycastHit>{};
}

MoveItem* MoveItem::RestingAt(Vec3 world) const {
    Node* parent = rectTransform->Parent();
    if (!parent) return nullptr;
    for (const auto& child : parent->Children()) {
        auto* other = child->GetComponent<MoveItem>();
        if (other && other != this && !child->IsDestroyPending() && SamePlace(other->mHome, world)) return other;
    }
    return nullptr;
}

void MoveItem::OnEndDrag(const PointerEventData& data) {
    DragHandler::OnEndDrag(data);
    if (!interactable || !_AnimalDrag || data.cancelled) {
        PlaceAt(vector, true);
        return;
    }
    MoveItem* other = nullptr;
    AnimalSolt* slot = nullptr;
    for (const RaycastHit& hit : GraphicRaycaster(data.position)) {
        if (hit.node->tag == AnimalDrag::kTag) {
            auto* item = hit.node->GetComponent<MoveItem>();
            // The front-most other picture only: one drop exchanges with one picture.
            if (item && item != this && !other && item->_AnimalDrag) other = item;
        } else if (hit.node->tag == AnimalSolt::kTag) {
            if (auto* s = hit.node->GetComponent<AnimalSolt>()) slot = s;  // the later one decides
        }
    }
    // Over a slot, the partner is the picture resting in it (a drop beside that
    // picture still exchanges, and one gliding across the slot is no partner), so
    // a slot never holds two pictures.
    if (slot) other = RestingAt(slot->GetNode()->Position());

    Vec3 place = vector;
    if (other) {
        place = other->mHome;
        const auto mine = _AnimalDrag->SlotParam();
        const auto theirs = other->_AnimalDrag->SlotParam();
        other->PlaceAt(vector, true);
        _AnimalDrag->SetSlotParam(theirs);
        other->_AnimalDrag->SetSlotParam(mine);
    }
    if (slot) {
        place = slot->GetNode()->Position();
        _AnimalDrag->SetSlotParam(slot->GetParam());
    }
    PlaceAt(place, true);
}
