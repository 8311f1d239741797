// The menu's start-level choice: one switch per milestone band that is a start
// level and has been reached, kept mutually exclusive by a toggle group, with
// the saved start level's switch on. Fewer than two such bands: no switches.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Component.h"

class Node;
class ToggleGroup;

class StartFromToggleGroupView : public Component {
public:
    // Builds the switch template (a tree whose root carries a StartFromToggle);
    // the index (0, 1, ...) lets the template place the switch.
    using ToggleTemplate = std::function<std::unique_ptr<Node>(int index)>;

    ToggleTemplate _StartFromToggle;
    ToggleGroup* _ToggleGroup = nullptr;
    // May be absent: a heading shown only while there are switches to choose from.
    Node* _Heading = nullptr;

    void Start() override;
    // Builds the switches; runs once, before the first frame or when the start
    // level is first asked for, whichever comes first.
    void Init();
    // The level of the first active switch that is on, 0 when none is.
    int32_t GetStartLevel();

private:
    bool mInited = false;
};
