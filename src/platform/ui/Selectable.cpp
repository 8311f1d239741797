// The state tint shared by buttons and toggles.
// The tint goes on the target graphic, never on its own colour.
#include "platform/ui/Selectable.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"

void Selectable::RefreshVisual() {
    Graphic* g = targetGraphic ? targetGraphic : GetNode()->GetComponent<Graphic>();
    if (!g) return;
    const PointerState s = State();
    g->tint = s == PointerState::Disabled ? disabledTint : s == PointerState::Pressed ? pressedTint : normalTint;
}
