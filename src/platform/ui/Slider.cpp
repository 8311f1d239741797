// Slider values, pointer following and the fill and handle placement.
// The pointer is mapped into the slider's own space, so scaled sliders work.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"

float Slider::Clamp(float value) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (step > 0 && !wholeNumbers) {
        // The float step 0.1 is a little off a tenth: counted in double and cut to
        // four decimals, 0.2 + 4 steps of 0.1 is the float nearest 0.6.
        const double steps = std::floor((static_cast<double>(hi) - lo) / step + 1e-6);
        const double k = std::clamp(std::round((static_cast<double>(value) - lo) / step), 0.0, steps);
        return static_cast<float>(std::round((lo + k * static_cast<double>(step)) * 1e4) / 1e4);
    }
    return wholeNumbers ? std::clamp(std::round(value), std::ceil(lo), std::floor(hi)) : value;
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    return range == 0 ? 0 : std::clamp((Value() - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float v = Clamp(value);
    const bool changed = v != Value();
    mValue = v;
    if (!changed) return;
    RefreshVisual();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::FollowPointer(const PointerEventData& data) {
    Node* node = GetNode();
    if (!data.canvas || !node) return;
    const Vec2 world = data.canvas->ScreenToWorld(data.position);
    const Vec3 local = node->WorldToLocal({world.x, world.y, 0});
    const LocalRect r = LocalRect::Of(*node);
    const float t = r.Width() > 0 ? std::clamp((local.x - r.xMin) / r.Width(), 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::RefreshVisual() {
    Node* node = GetNode();
    if (!node) return;
    const LocalRect r = LocalRect::Of(*node);
    const float x = r.xMin + NormalizedValue() * r.Width();
    if (fillRect) {
        fillRect->size.x = x - r.xMin;
        fillRect->SetLocalX(r.xMin + fillRect->pivot.x * fillRect->size.x);
    }
    if (handleRect) handleRect->SetLocalX(x);
}
