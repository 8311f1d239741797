// Row placement: widths summed at scale 1, then one common scale so the row fits.
#include "platform/ui/RowLayout.h"

#include <algorithm>
#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/RectGeometry.h"

// Walks the node's children once to gather the active ones and their unscaled total width, then
// places them from left to right at one shared scale.
void RowLayout::Apply() {
    Node* node = GetNode();
    if (!node) return;
    std::vector<Node*> row;
    float width = 0;
    for (const auto& child : node->Children()) {
        if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
        width += child->size.x;
        row.push_back(child.get());
    }
    // An empty row must leave here, since size() - 1 below would wrap round to a huge unsigned
    // number.
    if (row.empty()) return;
    width += spacing * static_cast<float>(row.size() - 1);
    // Spacing shrinks with the children: two children 150 wide, 100 apart, need 400, so a node 200
    // wide gives 0.5.
    mScale = width > node->size.x && width > 0 ? node->size.x / width : 1.0f;
    const LocalRect rect = LocalRect::Of(*node);
    float x = rect.Center().x - width * mScale / 2;
    for (Node* child : row) {
        const float w = child->size.x * mScale;
        child->SetLocalScale({mScale, mScale, 1});
        const float h = child->size.y * mScale;
        child->SetLocalPosition({x + child->pivot.x * w, rect.Center().y + (child->pivot.y - 0.5f) * h,
                                 child->LocalPosition().z});
        x += w + spacing * mScale;
    }
}
