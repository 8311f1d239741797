// The contract of a full-screen panel: a component at the root of a screen
// template. OnEnter gets the panel's parameter right after it is placed;
// OnExit runs right before the panel is destroyed.
#pragma once

#include <any>

#include "platform/core/Component.h"

namespace EasyUIManager {

class BasePanel : public Component {
public:
    virtual void OnEnter(const std::any& param) { (void)param; }
    virtual void OnExit() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
};

}  // namespace EasyUIManager
