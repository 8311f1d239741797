// The stack of open panels. A push builds the panel's template from
// "Prefabs/UI/Panels/<name>" under the manager's own node (drawn above the
// panels opened before it), hands it its parameter and stacks it; a pop calls
// OnExit and destroys it at the end of the frame. Each panel on the stack is
// held with its life token: a panel destroyed some other way (its node removed,
// the scene ending) drops off the stack without being called.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "panels/BasePanel.h"
#include "platform/core/Singleton.h"

namespace EasyUIManager {

class UIManager : public Component, public Singleton<UIManager> {
public:
    static constexpr std::string_view kPanelPrefix = "Prefabs/UI/Panels/";

    void Awake() override;

    // Returns the new panel, or null when the template is missing or has no panel.
    BasePanel* PushUIPanel(std::string_view uiName, const std::any& param = {});
    // Typed push: the template name is the panel class's PanelName().
    template <class T>
    T* PushUIPanel(const std::any& param = {}) {
        return dynamic_cast<T*>(PushUIPanel(T::PanelName(), param));
    }
    void PopUIPanel();
    void PopAllUIPanel();

    // The live panels, bottom first.
    std::vector<BasePanel*> Stack() const;
    BasePanel* Top() const;

private:
    struct Entry {
        BasePanel* panel;
        std::weak_ptr<const void> life;
        bool Live() const { return !life.expired(); }
    };
    // Forgets panels that are gone.
    void DropGone();
    std::vector<Entry> _uiStack;
};

}  // namespace EasyUIManager
