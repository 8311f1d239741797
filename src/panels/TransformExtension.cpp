// Child destruction through the scene's end-of-frame destroy.
#include "panels/TransformExtension.h"

#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace Extensions {

void TransformExtension::DestroyChildren(Node* node) {
    if (!node || !node->GetScene()) return;
    const auto& children = node->Children();
    for (size_t i = children.size(); i-- > 0;) node->GetScene()->Destroy(children[i].get());
}

}  // namespace Extensions
