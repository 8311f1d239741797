// Placing the active children of a column.
#include "platform/ui/ColumnLayout.h"

#include <vector>

#include "platform/core/Node.h"

// Adds up the active children's heights and the gaps, then walks down from half that total, giving
// each child a local y that allows for its pivot.
void ColumnLayout::Apply() {
    std::vector<Node*> shown;
    for (const auto& child : GetNode()->Children())
        if (child->ActiveSelf()) shown.push_back(child.get());
    // With no children, size() - 1 would wrap to a huge unsigned count.
    if (shown.empty()) return;
    float height = spacing * static_cast<float>(shown.size() - 1);
    for (const Node* n : shown) height += n->size.y;
    float top = height * 0.5f;
    for (Node* n : shown) {
        n->SetLocalY(top - n->size.y * (1.0f - n->pivot.y));
        top -= n->size.y + spacing;
    }
}
