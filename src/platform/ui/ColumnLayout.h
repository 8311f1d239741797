// Stacks a node's active children from top to bottom, `spacing` apart, the
// whole column centred on the node's pivot; inactive children take no room.
// Call Apply after showing or hiding a child.
#pragma once

#include "platform/core/Component.h"

class ColumnLayout : public Component {
public:
    float spacing = 0;

    void Apply();
};
