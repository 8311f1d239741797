// The state tint shared by buttons and toggles.
// The tint goes on the target graphic, never on its own colour.
#include "platform/ui/Selectable.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"

void Selectable::RefreshVisual() {
    const PointerState s = State();
    if (pressedGraphic) pressedGraphic->SetActive(s == PointerState::Pressed);
    Graphic* g = targetGraphic ? targetGraphic : GetNode()->GetComponent<Graphic>();
    if (!g) return;
    g->tint = s == PointerState::Disabled ? disabledTint : s == PointerState::Pressed ? pressedTint : normalTint;
}
