// The state seen from outside: the gesture, or Disabled between gestures.
// The gesture itself is written by PointerRouter only.
#include "platform/ui/PointerTarget.h"

PointerState PointerTarget::State() const {
    if (mGesture == PointerState::Normal && !interactable) return PointerState::Disabled;
    return mGesture;
}
