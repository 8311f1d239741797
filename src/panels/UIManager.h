// The stack of open panels. A push builds the panel's template from
// "Prefabs/UI/Panels/<name>" under the manager's own node (drawn above the
// panels opened before it), hands it its parameter and stacks it; a pop calls
// OnExit and destroys it at the end of the frame.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "panels/BasePanel.h"

namespace EasyUIManager {

class UIManager : public Component {
public:
    static constexpr std::string_view kPanelPrefix = "Prefabs/UI/Panels/";

    UIManager();
    ~UIManager() override;
    static UIManager* Instance() { return _instance; }

    // Returns the new panel, or null when the template is missing or has no panel.
    BasePanel* PushUIPanel(std::string_view uiName, const std::any& param = {});
    // Typed push: the template name is the panel class's PanelName().
    template <class T>
    T* PushUIPanel(const std::any& param = {}) {
        return dynamic_cast<T*>(PushUIPanel(T::PanelName(), param));
    }
    void PopUIPanel();
    void PopAllUIPanel();

    const std::vector<BasePanel*>& Stack() const { return _uiStack; }
    BasePanel* Top() const { return _uiStack.empty() ? nullptr : _uiStack.back(); }

private:
    static inline UIManager* _instance = nullptr;
    std::vector<BasePanel*> _uiStack;
};

}  // namespace EasyUIManager
