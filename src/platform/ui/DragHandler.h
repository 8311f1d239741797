// Makes its node draggable: the drag events of the pointer (begin, each step,
// end) with the pointer's position and movement in screen pixels. Subscribe to
// the events, or derive and override OnBeginDrag / OnDrag / OnEndDrag (then
// call the base to keep the events). Moving the node is the listener's choice:
// add delta / canvas->ScaleFactor() to its local position to follow the pointer.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/PointerTarget.h"

class DragHandler : public PointerTarget {
public:
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { onEndDrag.Invoke(data); }
};
