// A horizontal slider from minValue (left) to maxValue (right), value clamped,
// with a value-changed event, pointer press and drag, and fill and handle.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerTarget.h"

class Node;

// The value is always clamped to the range (and rounded with wholeNumbers, or
// to the nearest multiple of `step` above minValue when step is positive);
// SetValue raises onValueChanged only when the stored value changes. Pressing
// on the slider jumps to the pointer and dragging follows it. `fillRect` and
// `handleRect` are direct children of the slider: the fill is stretched from
// the left edge to the value, the handle's pivot placed at the value.
class Slider : public PointerTarget {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float step = 0;
    Node* fillRect = nullptr;
    Node* handleRect = nullptr;

    float Value() const { return Clamp(mValue); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    // The value `value` becomes when stored.
    float Clamp(float value) const;

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override { FollowPointer(data); }
    void OnDrag(const PointerEventData& data) override { FollowPointer(data); }
    void RefreshVisual() override;

private:
    void FollowPointer(const PointerEventData& data);
    void Set(float value, bool notify);
    float mValue = 0;
};
