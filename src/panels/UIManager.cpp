// Panel stack operations.
#include "panels/UIManager.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace EasyUIManager {

UIManager::UIManager() { _instance = this; }

UIManager::~UIManager() {
    if (_instance == this) _instance = nullptr;
}

BasePanel* UIManager::PushUIPanel(std::string_view uiName, const std::any& param) {
    const std::string path = std::string(kPanelPrefix) + std::string(uiName);
    auto tree = Resources::Build(path);
    if (!tree) return nullptr;  // Build has logged the missing template
    auto* panel = tree->GetComponent<BasePanel>();
    if (!panel) {
        Log::Error("UIManager: the template \"" + path + "\" has no panel at its root");
        return nullptr;
    }
    GetNode()->AddChild(std::move(tree));
    panel->OnEnter(param);
    _uiStack.push_back(panel);
    return panel;
}

void UIManager::PopUIPanel() {
    if (_uiStack.empty()) return;
    BasePanel* panel = _uiStack.back();
    _uiStack.pop_back();
    panel->OnExit();
    if (Scene* scene = GetScene()) scene->Destroy(panel->GetNode());
}

void UIManager::PopAllUIPanel() {
    while (!_uiStack.empty()) PopUIPanel();
}

}  // namespace EasyUIManager
