// Helpers on scene nodes used by several screens.
#pragma once

class Node;

namespace Extensions {

class TransformExtension {
public:
    // Destroys every child of `node`, last child first, at the end of the frame.
    static void DestroyChildren(Node* node);
};

}  // namespace Extensions
